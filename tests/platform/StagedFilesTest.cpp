// Outputs put in place as a group: a failure on the way leaves the targets
// as they were, the targets already replaced put back, and nothing beside
// them; when even putting back fails, the result says so.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/StagedFiles.h"
#include "support/TempDir.h"

namespace {

using files::Placement;
using files::faults::Op;

TEST(StagedFiles, AGroupIsPutInPlaceWholeOrNotAtAll) {
  struct Faal {
    const char* bestand;
    Op op;
  };
  struct Geval {
    const char* wat;
    std::vector<Faal> faalt;
    Placement::Stage stage;
    size_t failed;
    bool restored;
    std::vector<const char*> na;  // A, B and C afterwards; nullptr: not there
  };
  const Geval gevallen[] = {
      {"all placed", {}, Placement::Stage::Done, 0, true, {"nieuw", "nieuw", "nieuw"}},
      {"the first cannot take its name",
       {{"A.TXT", Op::Write}},
       Placement::Stage::Replace,
       0,
       true,
       {"oud A", nullptr, "oud C"}},
      {"the last cannot take its name",
       {{"C.TXT", Op::Write}},
       Placement::Stage::Replace,
       2,
       true,
       {"oud A", nullptr, "oud C"}},
      {"an earlier file cannot be read to be kept",
       {{"A.TXT", Op::Read}},
       Placement::Stage::ReadOld,
       0,
       true,
       {"oud A", nullptr, "oud C"}},
      {"the first cannot be put back",
       {{"C.TXT", Op::Write}, {"A.TXT.TMP", Op::Write}},
       Placement::Stage::Replace,
       2,
       false,
       {"nieuw", nullptr, "oud C"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    testsupport::TempDir dir;
    // A has an earlier version, B none, C one.
    dir.write("A.TXT", "oud A");
    dir.write("C.TXT", "oud C");
    const std::vector<std::string> doelen = {dir / "A.TXT", dir / "B.TXT", dir / "C.TXT"};
    for (const std::string& doel : doelen) std::ofstream(files::StagingPath(doel), std::ios::binary) << "nieuw";
    for (const Faal& f : g.faalt) {
      files::faults::FailOnFile(f.bestand, f.op, f.op == Op::Read ? files::kDeviceIoError : files::kDiskFull);
    }
    const Placement p = files::PlaceStaged(doelen);
    files::faults::Clear();
    EXPECT_EQ(p.stage, g.stage);
    EXPECT_EQ(p.restored, g.restored);
    if (!p.ok()) {
      EXPECT_EQ(p.failed, g.failed);
    }
    const char* namen[] = {"A.TXT", "B.TXT", "C.TXT"};
    for (size_t i = 0; i < 3; ++i) {
      if (g.na[i] == nullptr) {
        EXPECT_FALSE(files::Exists(dir / namen[i])) << namen[i];
      } else {
        EXPECT_EQ(dir.read(namen[i]), g.na[i]) << namen[i];
      }
    }
    if (g.restored) {
      for (const std::string& doel : doelen) EXPECT_FALSE(files::Exists(files::StagingPath(doel))) << doel;
    }
  }
}

}  // namespace
