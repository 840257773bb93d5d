#pragma once
// What the fuzz targets share: a user who answers every message box with
// the same button and never gets a window or a file dialog, a program
// folder of their own, and the way a finding ends the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/FileSystem.h"
#include "platform/forms/Backend.h"

namespace fuzz {

class Gebruiker : public forms::Backend {
 public:
  int antwoord = 1;  // vbOK
  int MessageBox(const std::string&, int) override { return antwoord; }
  void RunModal(forms::Form&) override { std::abort(); }
  std::string FileDialog(const forms::FileDialogRequest&) override { std::abort(); }
  files::Error Print(const forms::PrintJob&) override { return {}; }
  void DoEvents() override {}
};

// A new folder in the temporary directory, made the program's folder, with
// `gebruiker` answering; its path.
inline std::string Omgeving(const char* naam, Gebruiker& gebruiker) {
  std::string patroon = (std::filesystem::temp_directory_path() / (std::string(naam) + "-XXXXXX")).string();
  std::string map = ::mkdtemp(patroon.data());
  files::SetProgramDir(map);
  forms::SetBackend(&gebruiker);
  return map;
}

// A rule the program broke: the run stops, so that libFuzzer keeps the input.
inline void Eis(bool waar, const char* soort, const char* wat) {
  if (!waar) {
    std::fprintf(stderr, "%s: %s\n", soort, wat);
    std::abort();
  }
}

inline std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz
