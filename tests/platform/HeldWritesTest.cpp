// Held writes (a piece of work that reaches a file whole or not at all) and
// the locks of open files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/Faults.h"
#include "platform/files/FileLock.h"
#include "platform/files/HeldWrites.h"
#include "platform/files/NumberedFiles.h"
#include "support/TempDir.h"

namespace {

class HeldWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("R.DAT", "AAAABBBBCCCC");
    ASSERT_TRUE(files::OpenRandom(1, "R.DAT", 4).ok());
  }
  void TearDown() override {
    files::CloseAll();
    files::faults::Clear();
  }
  static std::string record(long nr) {
    std::string bytes(4, '?');
    EXPECT_TRUE(files::Get(1, nr, bytes.data()).ok());
    return bytes;
  }
  testsupport::TempDir dir;
};

TEST_F(HeldWrites, TheFileKeepsItsBytesUntilWrittenAndDroppingCutsOffWhatWasAdded) {
  ASSERT_TRUE(files::HoldWrites(1).ok());
  ASSERT_TRUE(files::Put(1, 2, "bbbb").ok());
  ASSERT_TRUE(files::Put(1, 4, "DDDD").ok());
  EXPECT_EQ(record(2), "bbbb") << "read back from memory";
  EXPECT_EQ(dir.read("R.DAT"), "AAAABBBBCCCCDDDD") << "only the record past the end reached the file";
  EXPECT_FALSE(files::WriteFailedWhileHeld(1));

  ASSERT_TRUE(files::DropHeld(1).ok());
  EXPECT_EQ(dir.read("R.DAT"), "AAAABBBBCCCC");
  EXPECT_EQ(record(2), "BBBB");
  EXPECT_EQ(files::Lof(1), 12);

  ASSERT_TRUE(files::HoldWrites(1).ok());
  ASSERT_TRUE(files::Put(1, 1, "aaaa").ok());
  ASSERT_TRUE(files::Put(1, 4, "DDDD").ok());
  ASSERT_TRUE(files::WriteHeld(1).ok());
  EXPECT_EQ(dir.read("R.DAT"), "aaaaBBBBCCCCDDDD");
  ASSERT_TRUE(files::Put(1, 2, "bbbb").ok());
  EXPECT_EQ(dir.read("R.DAT"), "aaaabbbbCCCCDDDD") << "no longer held";
}

TEST_F(HeldWrites, AFailureLeavesMemoryAsTheFileIs) {
  // A write that fails while held is noted.
  ASSERT_TRUE(files::HoldWrites(1).ok());
  files::faults::FailNth(files::faults::Op::Write, 1, files::kDiskFull);
  EXPECT_EQ(files::Put(1, 4, "DDDD").number, files::kDiskFull);
  EXPECT_TRUE(files::WriteFailedWhileHeld(1));

  // Writing the held records stops at the first that fails; that one and
  // the ones after it are what the file holds again.
  ASSERT_TRUE(files::Put(1, 1, "aaaa").ok());
  ASSERT_TRUE(files::Put(1, 3, "cccc").ok());
  files::faults::FailNth(files::faults::Op::Write, 2, files::kDiskFull);
  EXPECT_EQ(files::WriteHeld(1).number, files::kDiskFull);
  EXPECT_EQ(dir.read("R.DAT"), "aaaaBBBBCCCC");
  EXPECT_EQ(record(1), "aaaa");
  EXPECT_EQ(record(3), "CCCC");

  // A file that cannot be cut back keeps what was added, in memory too.
  ASSERT_TRUE(files::HoldWrites(1).ok());
  ASSERT_TRUE(files::Put(1, 2, "bbbb").ok());
  ASSERT_TRUE(files::Put(1, 4, "DDDD").ok());
  files::faults::FailOnFile("R.DAT", files::faults::Op::Truncate, files::kDeviceIoError);
  EXPECT_EQ(files::DropHeld(1).number, files::kDeviceIoError);
  EXPECT_EQ(dir.read("R.DAT"), "aaaaBBBBCCCCDDDD");
  EXPECT_EQ(record(2), "BBBB");
  EXPECT_EQ(record(4), "DDDD");
}

// Until the work is released, dropping it also takes back what writing the
// held bytes put in the file, and putting a file back writes pieces and
// cuts it: the two ways an unfinished piece of work is taken out.
TEST_F(HeldWrites, WrittenHeldBytesAreTakenBackUntilReleased) {
  ASSERT_TRUE(files::HoldWrites(1).ok());
  ASSERT_TRUE(files::Put(1, 1, "aaaa").ok());
  ASSERT_TRUE(files::Put(1, 3, "cccc").ok());
  ASSERT_TRUE(files::Put(1, 4, "DDDD").ok());
  EXPECT_EQ(files::HeldBefore(1), (std::vector<files::Piece>{{0, "AAAA"}, {8, "CCCC"}}));
  // The second held record fails: the first is in the file.
  files::faults::FailNth(files::faults::Op::Write, 2, files::kDiskFull);
  EXPECT_EQ(files::WriteHeld(1).number, files::kDiskFull);
  EXPECT_EQ(dir.read("R.DAT"), "aaaaBBBBCCCCDDDD");
  EXPECT_EQ(files::HeldBefore(1), (std::vector<files::Piece>{{0, "AAAA"}})) << "what the file took";

  ASSERT_TRUE(files::DropHeld(1).ok());
  EXPECT_EQ(dir.read("R.DAT"), "AAAABBBBCCCC");
  EXPECT_EQ(record(1), "AAAA");
  EXPECT_EQ(files::Lof(1), 12);

  // Released, the work stays.
  ASSERT_TRUE(files::HoldWrites(1).ok());
  ASSERT_TRUE(files::Put(1, 1, "aaaa").ok());
  ASSERT_TRUE(files::WriteHeld(1).ok());
  files::ReleaseHeld(1);
  ASSERT_TRUE(files::DropHeld(1).ok());
  EXPECT_EQ(dir.read("R.DAT"), "aaaaBBBBCCCC");

  ASSERT_TRUE(files::Put(1, 5, "EEEE").ok());
  ASSERT_TRUE(files::PutBack(1, 12, {{0, "AAAA"}, {9, "x"}}).ok());
  EXPECT_EQ(dir.read("R.DAT"), "AAAABBBBCxCC");
  EXPECT_EQ(record(3), "CxCC");
  EXPECT_EQ(files::Lof(1), 12);
}

// A lock belongs to one opening of the file, and is taken before a byte of
// the file is read: a second opening, here under another number, is
// refused until the first is closed; files that can only be read share
// their lock. Asking about a lock never waits on a pipe.
TEST(FileLocks, OneOpeningHoldsTheLockFromBeforeItsFirstReadUntilItIsClosed) {
  testsupport::TempDir dir;
  dir.write("S.DAT", "AAAA");
  std::vector<std::string> gelezen;
  files::faults::Watch([&](files::faults::Op op, const std::string&) {
    if (op == files::faults::Op::Read) gelezen.push_back(files::LockedElsewhere("S.DAT") ? "locked" : "unlocked");
  });
  files::LockResult slot = files::LockResult::Unsupported;
  ASSERT_TRUE(files::OpenRandomLocked(1, "S.DAT", 4, slot).ok());
  EXPECT_EQ(slot, files::LockResult::Locked);
  EXPECT_EQ(gelezen, std::vector<std::string>{"locked"}) << "the file's bytes read once, with the lock held";
  files::faults::Clear();

  EXPECT_EQ(files::OpenRandomLocked(2, "S.DAT", 4, slot).number, files::kPermissionDenied);
  EXPECT_EQ(slot, files::LockResult::InUse);
  EXPECT_FALSE(files::IsOpen(2));
  files::Close(1);
  EXPECT_FALSE(files::LockedElsewhere("S.DAT"));
  ASSERT_TRUE(files::OpenRandomLocked(2, "S.DAT", 4, slot).ok());
  EXPECT_EQ(slot, files::LockResult::Locked);
  files::CloseAll();
  EXPECT_FALSE(files::LockedElsewhere("S.DAT"));
  ASSERT_EQ(::mkfifo((dir / "P.DAT").c_str(), 0644), 0);
  EXPECT_FALSE(files::LockedElsewhere("P.DAT"));

  // A write-protected file, opened by a user who may only read it: root
  // may write any file, so an unprivileged child opens it.
  ::chmod(dir.path().c_str(), 0755);
  ::chmod((dir / "S.DAT").c_str(), 0444);
  const pid_t kind = ::fork();
  if (kind == 0) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    files::LockResult een = files::LockResult::Unsupported;
    files::LockResult twee = files::LockResult::Unsupported;
    const bool gedeeld = files::OpenRandomLocked(1, "S.DAT", 4, een).ok() &&
                         files::OpenRandomLocked(2, "S.DAT", 4, twee).ok() && een == files::LockResult::Locked &&
                         twee == files::LockResult::Locked;
    ::_exit(gedeeld ? 0 : 1);
  }
  int status = -1;
  ::waitpid(kind, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
