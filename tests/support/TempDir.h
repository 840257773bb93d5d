#pragma once
// A fresh directory for one test, removed afterwards; it becomes the program
// and current directory of the file layer while it lives.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/FileSystem.h"

namespace testsupport {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv77-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    files::SetProgramDir(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  std::string read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary);
    out << bytes;
  }

 private:
  std::string path_;
};

}  // namespace testsupport
