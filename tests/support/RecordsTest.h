#pragma once
// The four record files of a data set open on numbers 1 to 4 in the fresh
// program directory, for the tests of the record classes and of the routines
// that work on record files.
#include <string>
#include <utility>
#include <vector>

#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "support/Golden.h"
#include "support/ProgramFixture.h"

namespace testsupport {

class RecordsTest : public ProgramTest {
 protected:
  static constexpr const char* kPrs = "TEST.PRS";
  static constexpr const char* kRlt = "TEST.RLT";
  static constexpr const char* kOpm = "TEST.OPM";
  static constexpr const char* kPlt = "TEST.PLT";

  void SetUp() override {
    ProgramTest::SetUp();
    openBestanden();
  }

  // Opens the four files on their numbers, as the shell leaves them.
  void openBestanden() {
    ASSERT_TRUE(files::OpenRandom(1, kPrs, 128).ok());
    ASSERT_TRUE(files::OpenRandom(2, kRlt, 64).ok());
    ASSERT_TRUE(files::OpenRandom(3, kOpm, 96).ok());
    ASSERT_TRUE(files::OpenRandom(4, kPlt, 27).ok());
  }

  // The file as it is on disk.
  std::string bytes(const std::string& naam) const { return dir.read(naam); }

  // Compares a file with its golden description, as dumps that show where
  // they differ.
  void expectGolden(const std::string& naam, const std::string& golden, size_t recordLengte) const {
    EXPECT_EQ(HexDump(bytes(naam), recordLengte), HexDump(Golden(golden), recordLengte)) << golden;
  }

  // Writes raw bytes as record nr of an open record file.
  static void put(int bestand, long nr, const std::string& record) {
    ASSERT_TRUE(files::Put(bestand, nr, record.data()).ok());
  }

  // A remark record as the file holds it.
  static std::string opmRegel(int16_t rubriek, int16_t bijRecord, int16_t bijProg, int16_t volgRegel, int16_t bijZelfde,
                              const std::string& tekst) {
    std::string record;
    for (int16_t getal : {rubriek, bijRecord, bijProg, volgRegel, bijZelfde}) {
      record += static_cast<char>(getal & 0xFF);
      record += static_cast<char>((getal >> 8) & 0xFF);
    }
    record += tekst;
    record.resize(96, ' ');
    return record;
  }

  // The next n message boxes are answered with this button.
  void antwoord(int knop, int n = 1) {
    for (int i = 0; i < n; ++i) backend.AnswerMessage(knop);
  }
};

}  // namespace testsupport
