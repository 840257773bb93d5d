#pragma once
// A fresh program directory, a fresh shared state and a scripted user for the
// tests of the settings class.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Hoofdmodule.h"
#include "core/IniClass.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/End.h"
#include "platform/forms/MsgBox.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempDir.h"

namespace testsupport {

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HM() = Hoofdmodule{};
    forms::SetBackend(&backend);
  }
  void TearDown() override {
    files::CloseAll();
    files::faults::Clear();
    forms::SetBackend(nullptr);
  }

  static std::string golden(const std::string& name) {
    const char* source = std::getenv("MV77_TEST_SOURCE");
    std::ifstream in(std::string(source ? source : "tests") + "/core/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Writes MORIVANT.INI and reads it.
  void lees(const std::string& inhoud) {
    dir.write("MORIVANT.INI", inhoud);
    ini.IniLees();
  }

  // Runs what must end the program; false when it did not.
  template <class F>
  static bool eindigt(F&& actie) {
    try {
      actie();
    } catch (const forms::ProgramEnd&) {
      return true;
    }
    return false;
  }

  TempDir dir;
  headless::HeadlessBackend backend;
  IniClass ini;
};

}  // namespace testsupport
