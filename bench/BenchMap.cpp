/*
 * Gives each benchmark a throwaway program directory and keeps one filled set alive between
 * benchmarks. The constructor installs the headless backend, makes a unique temporary directory,
 * writes the settings file, reads it back through IniClass, creates the text and temporary
 * directories and opens the four set files. The destructor undoes this in reverse. SetVan caches
 * one BenchMap together with the fill function and size that built it, and rebuilds only when
 * either changes.
 */
#include "BenchMap.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "FamilieSet.h"
#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "settings/IniClass.h"

namespace bench {

BenchMap::BenchMap() {
  forms::SetBackend(&gebruiker_);
  std::string patroon = (std::filesystem::temp_directory_path() / "mv77-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place in patroon's buffer and returns null on failure.
  if (!::mkdtemp(patroon.data())) throw std::runtime_error("no directory for the benchmark");
  pad_ = patroon;
  files::CloseAll();
  files::SetProgramDir(pad_);
  HM() = Hoofdmodule{};
  // The line ends are CRLF, and Data and Tempdir point inside the new directory.
  std::ofstream(pad_ + "/MORIVANT.INI", std::ios::binary)
      << "[Systeem]\r\nData=" << pad_ << "/DATA\r\nSet=BENCH\r\nTempdir=" << pad_
      << "/TEMP\r\n[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\n";
  IniClass ini;
  ini.IniLees();
  HM().RegelBreedte = HM().Tekstbr;
  std::filesystem::create_directories(ini.TekstDir());
  std::filesystem::create_directories(ini.TempDir());
  const std::string set = ini.DataDir() + "/BENCH/BENCH";
  // Files 1 to 4 are persons, relations, remarks and places, each opened with its record class's
  // record length.
  files::OpenRandom(1, set + ".PRS", PersoonMV77::kLengte);
  files::OpenRandom(2, set + ".RLT", RelatieMV77::kLengte);
  files::OpenRandom(3, set + ".OPM", OpmMV77::kLengte);
  files::OpenRandom(4, set + ".PLT", PlaatsMV77::kLengte);
}

BenchMap::~BenchMap() {
  // The files are closed before the directory tree is removed.
  files::CloseAll();
  std::filesystem::remove_all(pad_);
  forms::SetBackend(nullptr);
}

std::string BenchMap::Tijdelijk(const std::string& naam) const { return IniClass().TempDir() + "/" + naam; }

std::string BenchMap::Tekst(const std::string& naam) const { return IniClass().TekstDir() + "/" + naam; }

namespace {

// The cached set, and the fill function and size it was filled with.
std::unique_ptr<BenchMap> huidige;
void (*huidigeVulling)(int) = nullptr;
int huidigeOmvang = 0;

}  // namespace

BenchMap& SetVan(int personen, void (*vul)(int)) {
  // For example, two calls of SetVan(4096, &VulFamilieSet) build once, and a later call with 16384
  // rebuilds.
  if (!huidige || huidigeVulling != vul || huidigeOmvang != personen) {
    // The old set is destroyed before the new one is built, because its destructor closes all
    // files and clears the backend, which would otherwise undo the new set's.
    huidige.reset();
    huidige = std::make_unique<BenchMap>();
    vul(personen);
    huidigeVulling = vul;
    huidigeOmvang = personen;
  }
  return *huidige;
}

BenchMap& FamilieSetVan(int personen) { return SetVan(personen, &VulFamilieSet); }

void RuimOp() { huidige.reset(); }

}  // namespace bench
