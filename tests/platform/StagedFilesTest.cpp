// Outputs put in place as a group: a failure on the way leaves the targets
// as they were, the targets already replaced put back, and nothing beside
// them.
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
  struct Geval {
    const char* wat;
    const char* bestand;  // whose operation fails; none for a run that goes well
    Op op;
    Placement::Stage stage;
    size_t failed;
  };
  const Geval gevallen[] = {
      {"all placed", "", Op::Write, Placement::Stage::Done, 0},
      {"the first cannot take its name", "A.TXT", Op::Write, Placement::Stage::Replace, 0},
      {"the last cannot take its name", "C.TXT", Op::Write, Placement::Stage::Replace, 2},
      {"an earlier file cannot be read to be kept", "A.TXT", Op::Read, Placement::Stage::ReadOld, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    testsupport::TempDir dir;
    // A has an earlier version, B none, C one.
    dir.write("A.TXT", "oud A");
    dir.write("C.TXT", "oud C");
    const std::vector<std::string> doelen = {dir / "A.TXT", dir / "B.TXT", dir / "C.TXT"};
    for (const std::string& doel : doelen) std::ofstream(files::StagingPath(doel), std::ios::binary) << "nieuw";
    if (*g.bestand) files::faults::FailOnFile(g.bestand, g.op, files::kDiskFull);
    const Placement p = files::PlaceStaged(doelen);
    files::faults::Clear();
    EXPECT_EQ(p.stage, g.stage);
    EXPECT_TRUE(p.restored);
    if (p.ok()) {
      for (const char* naam : {"A.TXT", "B.TXT", "C.TXT"}) EXPECT_EQ(dir.read(naam), "nieuw") << naam;
    } else {
      EXPECT_EQ(p.failed, g.failed);
      EXPECT_EQ(dir.read("A.TXT"), "oud A");
      EXPECT_FALSE(files::Exists(dir / "B.TXT"));
      EXPECT_EQ(dir.read("C.TXT"), "oud C");
    }
    for (const std::string& doel : doelen) EXPECT_FALSE(files::Exists(files::StagingPath(doel))) << doel;
  }
}

}  // namespace
