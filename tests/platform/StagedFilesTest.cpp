// Outputs that replace the user's files: the user's protection, links and
// neighbouring files stay as they were, a failure leaves the earlier files,
// and a group is put back by renaming.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"
#include "support/TempDir.h"
#include "support/Vervangen.h"

namespace {

namespace fs = std::filesystem;
using files::Placement;
using files::faults::Op;

class StagedFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    files::CloseAll();
    files::faults::Clear();
  }

  // The output for doel written whole: the error of the first step that
  // failed.
  files::Error schrijf(const std::string& doel, const std::string& inhoud) {
    files::Error fout = files::OpenStaged(1, doel);
    if (fout.ok()) fout = files::Print(1, inhoud);
    const files::Error sluiten = files::Close(1);
    return fout.ok() ? sluiten : fout;
  }

  unsigned rechten(const std::string& naam) const {
    struct stat st {};
    ::stat((dir / naam).c_str(), &st);
    return st.st_mode & 07777;
  }

  ino_t inode(const std::string& pad) const {
    struct stat st {};
    ::lstat(pad.c_str(), &st);
    return st.st_ino;
  }

  std::vector<std::string> namen() const {
    std::vector<std::string> alle;
    for (const auto& entry : fs::directory_iterator(dir.path())) alle.push_back(entry.path().filename().string());
    std::sort(alle.begin(), alle.end());
    return alle;
  }

  testsupport::TempDir dir;
};

TEST_F(StagedFiles, ReplacingAFileKeepsWhatTheUserHad) {
  struct Geval {
    const char* wat;
    std::function<void(const testsupport::TempDir&)> bereid;  // besides T.TXT holding "oud"
    int fout;                                                 // of the whole output; 0: none
    const char* doel;                                         // what T.TXT (or the file it links to) holds
    std::function<void(const testsupport::TempDir&)> ook;     // what else must hold afterwards
  };
  const Geval gevallen[] = {
      {"a write-protected file is refused before anything is written",
       [](const testsupport::TempDir& d) { ::chmod((d / "T.TXT").c_str(), 0444); }, files::kPermissionDenied, "oud",
       [this](const testsupport::TempDir&) {
         EXPECT_EQ(rechten("T.TXT"), 0444u);
         EXPECT_EQ(namen(), std::vector<std::string>{"T.TXT"});
       }},
      {"a private file stays private", [](const testsupport::TempDir& d) { ::chmod((d / "T.TXT").c_str(), 0600); }, 0,
       "nieuw", [this](const testsupport::TempDir&) { EXPECT_EQ(rechten("T.TXT"), 0600u); }},
      {"a file readable by all stays so", [](const testsupport::TempDir& d) { ::chmod((d / "T.TXT").c_str(), 0644); },
       0, "nieuw", [this](const testsupport::TempDir&) { EXPECT_EQ(rechten("T.TXT"), 0644u); }},
      {"a link is written through and stays",
       [](const testsupport::TempDir& d) {
         fs::create_directory(d / "ECHT");
         fs::rename(d / "T.TXT", d / "ECHT/T.TXT");
         fs::create_symlink("ECHT/T.TXT", d / "T.TXT");
       },
       0, "nieuw",
       [](const testsupport::TempDir& d) {
         EXPECT_TRUE(fs::is_symlink(d / "T.TXT"));
         EXPECT_EQ(fs::read_symlink(d / "T.TXT"), "ECHT/T.TXT");
       }},
      {"the user's own T.TXT.TMP and t.txt.tmp stay as they are",
       [](const testsupport::TempDir& d) {
         d.write("T.TXT.TMP", "eigen");
         d.write("t.txt.tmp", "ook eigen");
       },
       0, "nieuw",
       [](const testsupport::TempDir& d) {
         EXPECT_EQ(d.read("T.TXT.TMP"), "eigen");
         EXPECT_EQ(d.read("t.txt.tmp"), "ook eigen");
       }},
      {"a run that fails leaves the user's T.TXT.TMP and t.txt.tmp too",
       [](const testsupport::TempDir& d) {
         d.write("T.TXT.TMP", "eigen");
         d.write("t.txt.tmp", "ook eigen");
         files::faults::FailOnFile(testsupport::Gestaged("T.TXT"), Op::Write, files::kDiskFull);
       },
       files::kDiskFull, "oud",
       [](const testsupport::TempDir& d) {
         EXPECT_EQ(d.read("T.TXT.TMP"), "eigen");
         EXPECT_EQ(d.read("t.txt.tmp"), "ook eigen");
       }},
      {"links planted at names beside the file are not followed",
       [](const testsupport::TempDir& d) {
         d.write("SET.PRS", "records");
         for (const char* naam : {"T.TXT.TMP", "t.txt.tmp"}) {
           fs::create_symlink("SET.PRS", d / naam);
         }
       },
       0, "nieuw", [](const testsupport::TempDir& d) { EXPECT_EQ(d.read("SET.PRS"), "records"); }},
      {"a writable file in a folder that takes no new file is written in place",
       [](const testsupport::TempDir& d) {
         ::chmod((d / "T.TXT").c_str(), 0666);
         ::chmod(d.path().c_str(), 0555);
       },
       0, "nieuw",
       [this](const testsupport::TempDir& d) {
         ::chmod(d.path().c_str(), 0755);
         EXPECT_EQ(namen(), std::vector<std::string>{"T.TXT"});
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    testsupport::AlsGewoneGebruiker(dir.path(), [&] {
      dir.write("T.TXT", "oud");
      g.bereid(dir);
      EXPECT_EQ(schrijf("T.TXT", "nieuw").number, g.fout);
      if (g.fout == 0) {
        EXPECT_TRUE(files::PlaceStaged({"T.TXT"}).ok());
      }
      files::RemoveStaged({"T.TXT"});
      files::faults::Clear();
      EXPECT_EQ(dir.read("T.TXT"), g.doel);
      EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
      g.ook(dir);
    });
  }
}

TEST_F(StagedFiles, ANewFileIsMadeAndAFolderThatTakesNoneRefusesIt) {
  testsupport::AlsGewoneGebruiker(dir.path(), [&] {
    ASSERT_TRUE(schrijf("NIEUW.TXT", "nieuw").ok());
    ASSERT_TRUE(files::PlaceStaged({"NIEUW.TXT"}).ok());
    EXPECT_EQ(dir.read("NIEUW.TXT"), "nieuw");

    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(schrijf("ANDER.TXT", "nieuw").number, files::kPermissionDenied);
    files::RemoveStaged({"ANDER.TXT"});
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(namen(), std::vector<std::string>{"NIEUW.TXT"});
  });
}

// Another user's file that the user may write, in a folder where only owners
// replace their files (as /tmp): written in place, as a direct write would.
TEST_F(StagedFiles, AnotherUsersFileInAStickyFolderIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  fs::create_directory(dir / "GEDEELD");
  ::chmod((dir / "GEDEELD").c_str(), 01777);
  dir.write("GEDEELD/T.TXT", "oud");
  ::chmod((dir / "GEDEELD/T.TXT").c_str(), 0666);
  testsupport::AlsGewoneGebruiker(dir.path(), [&] {
    ASSERT_TRUE(schrijf("GEDEELD/T.TXT", "nieuw").ok());
    EXPECT_TRUE(files::PlaceStaged({"GEDEELD/T.TXT"}).ok());
    EXPECT_EQ(dir.read("GEDEELD/T.TXT"), "nieuw");
    EXPECT_TRUE(testsupport::Achtergelaten(dir / "GEDEELD").empty());
  });
}

TEST_F(StagedFiles, TheReplacedFileKeepsItsOwnerWhereTheSystemAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  dir.write("T.TXT", "oud");
  ASSERT_EQ(::chown((dir / "T.TXT").c_str(), 1234, 5678), 0);
  ASSERT_TRUE(schrijf("T.TXT", "nieuw").ok());
  ASSERT_TRUE(files::PlaceStaged({"T.TXT"}).ok());
  struct stat st {};
  ASSERT_EQ(::stat((dir / "T.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
}

TEST_F(StagedFiles, AStagedFileSwappedForALinkIsNeitherFollowedNorRemoved) {
  dir.write("T.TXT", "oud");
  dir.write("SET.PRS", "records");
  ASSERT_TRUE(schrijf("T.TXT", "nieuw").ok());
  const std::vector<std::string> gestaged = testsupport::Achtergelaten(dir.path());
  ASSERT_EQ(gestaged.size(), 1u);
  fs::remove(dir / gestaged[0]);
  fs::create_symlink("SET.PRS", dir / gestaged[0]);

  EXPECT_FALSE(files::PlaceStaged({"T.TXT"}).ok());
  EXPECT_EQ(dir.read("T.TXT"), "oud");
  EXPECT_EQ(dir.read("SET.PRS"), "records");
  EXPECT_TRUE(fs::is_symlink(dir / gestaged[0]));
}

TEST_F(StagedFiles, AGroupIsPutInPlaceWholeOrPutBackByRenaming) {
  struct Geval {
    const char* wat;
    std::function<void()> faal;
    bool ok;
    size_t failed;
    std::vector<const char*> na;    // A, B and C afterwards; nullptr: not there
    std::vector<bool> zelfdeInode;  // A and C: still the earlier file itself
    std::vector<size_t> nietTerug;  // the targets that did not get their earlier file back
  };
  const Geval gevallen[] = {
      {"all placed", [] {}, true, 0, {"nieuw A", "nieuw B", "nieuw C"}, {false, false}, {}},
      {"the last cannot take its place",
       [] { files::faults::FailOnFile("C.TXT", Op::Write, files::kDiskFull); },
       false,
       2,
       {"oud A", nullptr, "oud C"},
       {true, true},
       {}},
      {"the first cannot be set aside",
       [] { files::faults::FailOnFile(std::string("A.TXT.*.OUD"), Op::Write, files::kDiskFull); },
       false,
       0,
       {"oud A", nullptr, "oud C"},
       {true, true},
       {}},
      {"the first cannot be put back",
       [] {
         files::faults::FailOnFile("C.TXT", Op::Write, files::kDiskFull);
         // The writes: A set aside, A, B, C (fails), then A put back; B had
         // no earlier file and is removed.
         files::faults::FailNth(Op::Write, 5, files::kDiskFull);
       },
       false,
       2,
       {"nieuw A", nullptr, "oud C"},
       {false, true},
       {0}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    // A has an earlier version, B none, C one.
    dir.write("A.TXT", "oud A");
    dir.write("C.TXT", "oud C");
    const ino_t inodeA = inode(dir / "A.TXT");
    const ino_t inodeC = inode(dir / "C.TXT");
    const std::vector<std::string> doelen = {"A.TXT", "B.TXT", "C.TXT"};
    for (const char* naam : {"A", "B", "C"})
      ASSERT_TRUE(schrijf(std::string(naam) + ".TXT", std::string("nieuw ") + naam).ok());
    g.faal();
    const Placement p = files::PlaceStaged(doelen);
    files::faults::Clear();
    EXPECT_EQ(p.ok(), g.ok);
    if (!p.ok()) {
      EXPECT_EQ(p.failed, g.failed);
    }
    for (size_t i = 0; i < 3; ++i) {
      if (g.na[i] == nullptr) {
        EXPECT_FALSE(fs::exists(dir / doelen[i])) << doelen[i];
      } else {
        EXPECT_EQ(dir.read(doelen[i]), g.na[i]) << doelen[i];
      }
    }
    EXPECT_EQ(inode(dir / "A.TXT") == inodeA, g.zelfdeInode[0]);
    EXPECT_EQ(inode(dir / "C.TXT") == inodeC, g.zelfdeInode[1]);
    std::vector<size_t> nietTerug;
    for (const Placement::NotRestored& n : p.notRestored) nietTerug.push_back(n.target);
    EXPECT_EQ(nietTerug, g.nietTerug);
    // Nothing of the run is left but an earlier file that could not go back:
    // the result names where it is, and it is that file itself.
    std::vector<std::string> verwacht;
    for (const Placement::NotRestored& n : p.notRestored) {
      EXPECT_TRUE(n.holdsNew);
      EXPECT_EQ(dir.read(fs::path(n.earlier).filename()), "oud A");
      EXPECT_EQ(inode(n.earlier), inodeA);
      verwacht.push_back(fs::path(n.earlier).filename());
    }
    EXPECT_EQ(testsupport::Achtergelaten(dir.path()), verwacht);
  }
}

}  // namespace
