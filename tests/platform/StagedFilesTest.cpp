// Outputs that replace the user's files: the user's protection, links and
// neighbouring files stay as they were, a failure leaves the earlier files,
// and a group is put back by renaming.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// Whether a name the run made has the form given as the file faults name it
// ("A.TXT.*.OUD": six signs in place of the star).
bool vanVorm(const std::string& naam, const std::string& vorm) {
  const size_t ster = vorm.find('*');
  return naam.size() == vorm.size() + 5 && naam.starts_with(vorm.substr(0, ster)) &&
         naam.ends_with(vorm.substr(ster + 1));
}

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

  // Every name under the test's folder, links not followed.
  std::vector<std::string> boom() const {
    std::vector<std::string> alle;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      alle.push_back(entry.path().lexically_relative(dir.path()).string());
    }
    std::sort(alle.begin(), alle.end());
    return alle;
  }

  void leegMap() const {
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
  }

  void linksVolgen();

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
      {"a writable file in a folder that takes no new file is written in place, and cut to its new length",
       [](const testsupport::TempDir& d) {
         d.write("T.TXT", "oud, en langer dan het nieuwe");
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
    leegMap();
    testsupport::AlsGewoneGebruiker(dir.path(), [&] {
      dir.write("T.TXT", "oud");
      g.bereid(dir);
      EXPECT_EQ(schrijf("T.TXT", "nieuw").number, g.fout);
      if (g.fout == 0) {
        EXPECT_TRUE(files::PlaceStaged({"T.TXT"}).ok());
      }
      EXPECT_TRUE(files::RemoveStaged({"T.TXT"}).empty());
      files::faults::Clear();
      EXPECT_EQ(dir.read("T.TXT"), g.doel);
      EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
      g.ook(dir);
    });
  }
}

// A link is followed by the system: its ".." leads above the folder the
// link lies in, also when that folder was reached through a link, and so
// does a ".." in the name given. The layout: A is a link to ECHT/SUB, in
// which LINK.TXT is a link to ../GEDEELD/UIT.TXT, so that A/LINK.TXT is
// ECHT/GEDEELD/UIT.TXT; GEDEELD/UIT.TXT beside A is another file of the
// user's. Only the file the system names is written, and nothing is made
// anywhere else.
void StagedFiles::linksVolgen() {
  struct Geval {
    const char* wat;
    const char* doel;
    const char* eerder;  // what ECHT/GEDEELD/UIT.TXT holds before; nullptr: not there
    bool vol;            // ECHT/GEDEELD takes no new file, UIT.TXT may be written
  };
  const Geval gevallen[] = {
      {"the link's folder reached through a linked folder", "A/LINK.TXT", "oud", false},
      {"the same, where the real folder takes no new file", "A/LINK.TXT", "oud", true},
      {"the same, to a file still to be made", "A/LINK.TXT", nullptr, false},
      {"a \"..\" given after a linked folder", "A/../GEDEELD/UIT.TXT", "oud", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    leegMap();
    testsupport::AlsGewoneGebruiker(dir.path(), [&] {
      for (const char* map : {"ECHT", "ECHT/SUB", "ECHT/GEDEELD", "GEDEELD"}) fs::create_directory(dir / map);
      fs::create_directory_symlink("ECHT/SUB", dir / "A");
      fs::create_symlink("../GEDEELD/UIT.TXT", dir / "ECHT/SUB/LINK.TXT");
      dir.write("GEDEELD/UIT.TXT", "ander");
      if (g.eerder != nullptr) dir.write("ECHT/GEDEELD/UIT.TXT", g.eerder);
      if (g.vol) {
        ::chmod((dir / "ECHT/GEDEELD/UIT.TXT").c_str(), 0666);
        ::chmod((dir / "ECHT/GEDEELD").c_str(), 0555);
      }
      ASSERT_TRUE(schrijf(g.doel, "nieuw").ok());
      EXPECT_TRUE(files::PlaceStaged({g.doel}).ok());
      ::chmod((dir / "ECHT/GEDEELD").c_str(), 0755);
      EXPECT_EQ(dir.read("ECHT/GEDEELD/UIT.TXT"), "nieuw");
      EXPECT_EQ(dir.read("GEDEELD/UIT.TXT"), "ander");
      EXPECT_EQ(fs::read_symlink(dir / "ECHT/SUB/LINK.TXT"), "../GEDEELD/UIT.TXT");
      EXPECT_EQ(boom(), (std::vector<std::string>{"A", "ECHT", "ECHT/GEDEELD", "ECHT/GEDEELD/UIT.TXT", "ECHT/SUB",
                                                  "ECHT/SUB/LINK.TXT", "GEDEELD", "GEDEELD/UIT.TXT"}));
    });
  }
}

TEST_F(StagedFiles, ALinkLeadsWhereTheSystemSays) { linksVolgen(); }

// The system's names for the folders and files on the way are found without
// /proc as well, so that an output goes where the system says there too.
TEST_F(StagedFiles, ALinkLeadsWhereTheSystemSaysWithoutProc) {
  testsupport::ZonderProc([&] { linksVolgen(); });
}

// A file written in place is written through the descriptor on which it was
// found writable: a link on the way that leads elsewhere meanwhile, just
// before the file is opened for writing or once the output is written, leads
// the write nowhere else.
TEST_F(StagedFiles, AFileWrittenInPlaceIsTheOneTestedWhereverItsLinkLeadsMeanwhile) {
  for (const bool voorOpenen : {true, false}) {
    SCOPED_TRACE(voorOpenen ? "before the file is opened for writing" : "once the output is written");
    leegMap();
    testsupport::AlsGewoneGebruiker(dir.path(), [&] {
      fs::create_directory(dir / "VOL");
      dir.write("VOL/T.TXT", "oud");
      dir.write("VOL/ANDER.TXT", "ander");
      for (const char* naam : {"VOL/T.TXT", "VOL/ANDER.TXT"}) ::chmod((dir / naam).c_str(), 0666);
      ::chmod((dir / "VOL").c_str(), 0555);
      fs::create_symlink("VOL/T.TXT", dir / "LINK.TXT");
      const auto verleg = [&] {
        fs::remove(dir / "LINK.TXT");
        fs::create_symlink("VOL/ANDER.TXT", dir / "LINK.TXT");
      };
      if (voorOpenen) files::faults::BeforeOnFile("VOL/T.TXT", Op::Open, verleg);
      ASSERT_TRUE(schrijf("LINK.TXT", "nieuw").ok());
      if (!voorOpenen) verleg();
      EXPECT_TRUE(files::PlaceStaged({"LINK.TXT"}).ok());
      ::chmod((dir / "VOL").c_str(), 0755);
      EXPECT_EQ(dir.read("VOL/T.TXT"), "nieuw");
      EXPECT_EQ(dir.read("VOL/ANDER.TXT"), "ander");
      EXPECT_EQ(boom(), (std::vector<std::string>{"LINK.TXT", "VOL", "VOL/ANDER.TXT", "VOL/T.TXT"}));
    });
  }
}

// Files written in place cannot be put back: they are written last, once
// every other file of the group has its place, over their earlier bytes,
// and cut to their new length only once those are on the disk. A run that
// fails before leaves them as they were; one that fails while they are
// written names each that holds this run's content, or part of it.
TEST_F(StagedFiles, AGroupWritesItsFilesInPlaceLastAndNamesWhatTheyHold) {
  using Holds = Placement::NotRestored::Holds;
  struct Geval {
    const char* wat;
    std::function<void()> faal;  // before the outputs are opened
    std::function<void()> faalBijPlaatsen;
    bool ok;
    size_t failed;
    std::vector<const char*> na;  // A, B, C and D afterwards
    std::vector<std::pair<size_t, Holds>> nietTerug;
  };
  // A and C are replaced by renaming; B and D lie in VOL, which takes no new
  // file, and are written in place.
  const std::vector<std::string> doelen = {"A.TXT", "VOL/B.TXT", "C.TXT", "VOL/D.TXT"};
  const Geval gevallen[] = {
      {"all placed", [] {}, [] {}, true, 0, {"nieuw A", "nieuw B", "nieuw C", "nieuw D"}, {}},
      {"the last output cannot be opened",
       [] { files::faults::FailOnFile("VOL/D.TXT", Op::Open, files::kPermissionDenied); },
       [] {},
       false,
       0,
       {"oud A", "oud B", "oud C", "oud D"},
       {}},
      {"the writes of a file written in place fail",
       [] { files::faults::FailOnFile("VOL/B.TXT", Op::Write, files::kDiskFull); },
       [] {},
       false,
       0,
       {"oud A", "oud B", "oud C", "oud D"},
       {}},
      {"C cannot take its place",
       [] {},
       [] { files::faults::FailOnFile("C.TXT", Op::Write, files::kDiskFull); },
       false,
       2,
       {"oud A", "oud B", "oud C", "oud D"},
       {}},
      {"B cannot be cut to its new length",
       [] {},
       [] { files::faults::FailOnFile("VOL/B.TXT", Op::Truncate, files::kDeviceIoError); },
       false,
       1,
       {"oud A", "nieuw B", "oud C", "oud D"},
       {{1, Holds::Unfinished}}},
      {"D cannot be written",
       [] {},
       [] { files::faults::FailOnFile("VOL/D.TXT", Op::Write, files::kDiskFull); },
       false,
       3,
       {"oud A", "nieuw B", "oud C", "oud D"},
       {{1, Holds::Overwritten}}},
      {"the write into D breaks off once its bytes are written",
       [] {},
       [] {
         files::faults::BeforeOnFile("VOL/D.TXT", Op::Write, [] {
           files::faults::BeforeOnFile("VOL/D.TXT", Op::Write,
                                       [] { files::faults::FailOnFile("VOL/D.TXT", Op::Write, files::kDiskFull); });
         });
       },
       false,
       3,
       {"oud A", "nieuw B", "oud C", "nieuw D"},
       {{1, Holds::Overwritten}, {3, Holds::Unfinished}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    leegMap();
    testsupport::AlsGewoneGebruiker(dir.path(), [&] {
      fs::create_directory(dir / "VOL");
      for (const std::string& doel : doelen) dir.write(doel, "oud " + fs::path(doel).stem().string());
      ::chmod((dir / "VOL").c_str(), 0555);
      g.faal();
      bool geschreven = true;
      for (const std::string& doel : doelen) {
        geschreven = geschreven && schrijf(doel, "nieuw " + fs::path(doel).stem().string()).ok();
      }
      files::faults::Clear();
      if (geschreven) {
        g.faalBijPlaatsen();
        const Placement p = files::PlaceStaged(doelen);
        files::faults::Clear();
        EXPECT_EQ(p.ok(), g.ok);
        if (!p.ok()) {
          EXPECT_EQ(p.failed, g.failed);
        }
        std::vector<std::pair<size_t, Holds>> nietTerug;
        for (const Placement::NotRestored& n : p.notRestored) nietTerug.emplace_back(n.target, n.holds);
        EXPECT_EQ(nietTerug, g.nietTerug);
        EXPECT_TRUE(p.leftBehind.empty());
      } else {
        EXPECT_FALSE(g.ok);
        EXPECT_TRUE(files::RemoveStaged(doelen).empty());
      }
      ::chmod((dir / "VOL").c_str(), 0755);
      for (size_t i = 0; i < doelen.size(); ++i) EXPECT_EQ(dir.read(doelen[i]), g.na[i]) << doelen[i];
      EXPECT_EQ(boom(), (std::vector<std::string>{"A.TXT", "C.TXT", "VOL", "VOL/B.TXT", "VOL/D.TXT"}));
    });
  }
}

// Where the system protects links (fs.protected_symlinks), a link that
// another user left in a shared folder such as /tmp is not followed: the
// output is refused as a direct write would be, and the file the link
// leads to, or would make, stays as it was.
TEST_F(StagedFiles, ALinkAnotherUserLeftInASharedFolderIsRefusedWhereTheSystemProtectsLinks) {
  std::ifstream instelling("/proc/sys/fs/protected_symlinks");
  int beschermd = 0;
  if (!(instelling >> beschermd) || beschermd == 0) {
    GTEST_SKIP() << "the system follows every link here (/proc/sys/fs/protected_symlinks is 0 or unreadable)";
  }
  if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a link of another user";
  fs::create_directory(dir / "GEDEELD");
  ::chmod((dir / "GEDEELD").c_str(), 01777);
  dir.write("ANDER.TXT", "van een ander");
  ::chmod((dir / "ANDER.TXT").c_str(), 0666);
  fs::create_symlink("../ANDER.TXT", dir / "GEDEELD/T.TXT");
  fs::create_symlink("../NIEUW.TXT", dir / "GEDEELD/N.TXT");
  constexpr uid_t kAndereGebruiker = 1234;
  for (const char* link : {"GEDEELD/T.TXT", "GEDEELD/N.TXT"}) {
    ASSERT_EQ(::lchown((dir / link).c_str(), kAndereGebruiker, kAndereGebruiker), 0);
  }
  testsupport::AlsGewoneGebruiker(dir.path(), [&] {
    for (const char* link : {"GEDEELD/T.TXT", "GEDEELD/N.TXT"}) {
      SCOPED_TRACE(link);
      EXPECT_EQ(schrijf(link, "nieuw").number, files::kPermissionDenied);
      EXPECT_TRUE(files::RemoveStaged({link}).empty());
    }
    EXPECT_EQ(dir.read("ANDER.TXT"), "van een ander");
    EXPECT_EQ(boom(), (std::vector<std::string>{"ANDER.TXT", "GEDEELD", "GEDEELD/N.TXT", "GEDEELD/T.TXT"}));
  });
}

// A pipe, a device or a folder takes no output that is to replace a file:
// refused before anything is written to it or made beside it.
TEST_F(StagedFiles, AnythingButAPlainFileIsRefusedBeforeAnythingIsWritten) {
  ASSERT_EQ(::mkfifo((dir / "PIJP").c_str(), 0666), 0);
  fs::create_symlink("/dev/null", dir / "NIETS");
  fs::create_directory(dir / "MAP");
  for (const char* doel : {"PIJP", "NIETS", "MAP"}) {
    SCOPED_TRACE(doel);
    EXPECT_EQ(files::OpenStaged(1, doel).number, files::kPathFileAccessError);
    EXPECT_FALSE(files::IsOpen(1));
    EXPECT_TRUE(files::RemoveStaged({doel}).empty());
  }
  EXPECT_TRUE(fs::is_fifo(dir / "PIJP"));
  EXPECT_EQ(boom(), (std::vector<std::string>{"MAP", "NIETS", "PIJP"}));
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
    std::string blijft;             // what the run could not remove ("A.TXT.*.OUD"); empty: nothing
    const char* blijftHoudt;        // what that file holds
  };
  // The writes of a placement: A's bytes put on the disk, A set aside, A
  // renamed; B's bytes, B renamed (it had no earlier file); C's bytes, C
  // renamed; then A's earlier file removed.
  const Geval gevallen[] = {
      {"all placed", [] {}, true, 0, {"nieuw A", "nieuw B", "nieuw C"}, {false, false}, {}, {}, nullptr},
      {"the last cannot take its place",
       [] { files::faults::FailOnFile("C.TXT", Op::Write, files::kDiskFull); },
       false,
       2,
       {"oud A", nullptr, "oud C"},
       {true, true},
       {},
       {},
       nullptr},
      {"the first's bytes cannot be put on the disk",
       [] { files::faults::FailNth(Op::Write, 1, files::kDeviceIoError); },
       false,
       0,
       {"oud A", nullptr, "oud C"},
       {true, true},
       {},
       {},
       nullptr},
      {"the first cannot be set aside",
       [] { files::faults::FailOnFile(std::string("A.TXT.*.OUD"), Op::Write, files::kDiskFull); },
       false,
       0,
       {"oud A", nullptr, "oud C"},
       {true, true},
       {},
       {},
       nullptr},
      {"the first cannot be put back",
       [] {
         files::faults::FailOnFile("C.TXT", Op::Write, files::kDiskFull);
         // After C fails, B is removed, then A put back.
         files::faults::FailNth(Op::Write, 9, files::kDiskFull);
       },
       false,
       2,
       {"nieuw A", nullptr, "oud C"},
       {false, true},
       {0},
       {},
       nullptr},
      {"the last's staged file cannot be removed after the group is put back",
       [] {
         // C's bytes fail; B is removed, A put back, then C's staged file
         // cannot be removed.
         files::faults::FailOnFile(testsupport::Gestaged("C.TXT"), Op::Write, files::kDeviceIoError);
         files::faults::FailNth(Op::Write, 9, files::kDeviceIoError);
       },
       false,
       2,
       {"oud A", nullptr, "oud C"},
       {true, true},
       {},
       testsupport::Gestaged("C.TXT"),
       "nieuw C"},
      {"the first's earlier file cannot be removed once all are placed",
       [] { files::faults::FailNth(Op::Write, 8, files::kDeviceIoError); },
       true,
       0,
       {"nieuw A", "nieuw B", "nieuw C"},
       {false, false},
       {},
       "A.TXT.*.OUD",
       "oud A"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    leegMap();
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
    // Nothing of the run is left but an earlier file that could not go back
    // and a file that could not be removed: the result names where each
    // is, and the earlier file is that file itself.
    std::vector<std::string> verwacht;
    for (const Placement::NotRestored& n : p.notRestored) {
      EXPECT_EQ(n.holds, Placement::NotRestored::Holds::New);
      EXPECT_EQ(dir.read(fs::path(n.earlier).filename()), "oud A");
      EXPECT_EQ(inode(n.earlier), inodeA);
      verwacht.push_back(fs::path(n.earlier).filename());
    }
    EXPECT_EQ(p.leftBehind.size(), g.blijft.empty() ? 0u : 1u);
    for (const fs::path blijft : p.leftBehind) {
      EXPECT_EQ(blijft.parent_path(), dir.path());
      EXPECT_TRUE(vanVorm(blijft.filename(), g.blijft)) << blijft;
      EXPECT_EQ(dir.read(blijft.filename()), g.blijftHoudt);
      if (g.blijftHoudt == std::string("oud A")) {
        EXPECT_EQ(inode(blijft), inodeA);
      }
      verwacht.push_back(blijft.filename());
    }
    EXPECT_EQ(testsupport::Achtergelaten(dir.path()), verwacht);
  }
}

// The new file gets the protection the earlier file had when the run began,
// also when that file is gone by the time the new one takes its place; the
// settings' own replacement is refused an earlier file whose protection
// cannot be read, rather than keeping the protection it was made with.
TEST_F(StagedFiles, TheProtectionGivenIsTheEarlierFilesOrTheFailureIsTold) {
  dir.write("T.TXT", "oud");
  ::chmod((dir / "T.TXT").c_str(), 0640);
  ASSERT_TRUE(schrijf("T.TXT", "nieuw").ok());
  fs::remove(dir / "T.TXT");
  ASSERT_TRUE(files::PlaceStaged({"T.TXT"}).ok());
  EXPECT_EQ(dir.read("T.TXT"), "nieuw");
  EXPECT_EQ(rechten("T.TXT"), 0640u);

  fs::create_symlink("RONDJE", dir / "RONDJE");
  dir.write("NIEUW.INI", "nieuw");
  ::chmod((dir / "NIEUW.INI").c_str(), 0600);
  EXPECT_EQ(files::KeepProtection("RONDJE", "NIEUW.INI").number, files::kPathFileAccessError);
  EXPECT_EQ(rechten("NIEUW.INI"), 0600u);
  // No earlier file: nothing to keep.
  EXPECT_TRUE(files::KeepProtection("NIETS.INI", "NIEUW.INI").ok());
}

// A staged file the system does not let the run remove stays, and is named
// to the caller.
TEST_F(StagedFiles, AStagedFileThatCannotBeRemovedIsNamed) {
  testsupport::AlsGewoneGebruiker(dir.path(), [&] {
    dir.write("T.TXT", "oud");
    ASSERT_TRUE(schrijf("T.TXT", "nieuw").ok());
    ::chmod(dir.path().c_str(), 0555);
    const std::vector<std::string> over = files::RemoveStaged({"T.TXT"});
    ::chmod(dir.path().c_str(), 0755);
    const std::vector<std::string> gestaged = testsupport::Achtergelaten(dir.path());
    ASSERT_EQ(gestaged.size(), 1u);
    EXPECT_EQ(over, std::vector<std::string>{dir / gestaged[0]});
    EXPECT_EQ(dir.read(gestaged[0]), "nieuw");
    EXPECT_EQ(dir.read("T.TXT"), "oud");
  });
}

}  // namespace
