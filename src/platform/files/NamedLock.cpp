#include "platform/files/NamedLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/files/Checksum.h"
#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/PlainFile.h"

namespace files {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);
// A copy is of a small file (the settings); anything longer under the name
// is no copy of the program's, and is not read into memory.
constexpr size_t kMaxCopy = 1 << 20;

Error systemError(const std::string& sys) { return MakeError(NumberOfSystemError(errno, sys)); }

// The lock's file: a plain file, never reached through a link, never waited
// on; for reading and writing where the user may write it (a copy is kept
// in it), else for its lock alone, which needs no write access.
int openLockFile(const std::string& sys, NamedLock::Open open, Error& failure, Error& unwritable) {
  if (auto fault = faults::Check(faults::Op::Open, sys)) {
    failure = *fault;
    return -1;
  }
  const int create = open == NamedLock::Open::OrMake ? O_CREAT : 0;
  unwritable = Ok();
  Found found = Found::Nothing;
  int fd = OpenPlainFile(sys, O_RDWR | create, Links::Refuse, found, failure);
  if (fd < 0 && failure.number == kPermissionDenied) {
    unwritable = failure;
    fd = OpenPlainFile(sys, O_RDONLY | create, Links::Refuse, found, failure);
  }
  return fd;
}

// Whether the name leads to the file open on fd, itself a plain file.
bool namesFile(const std::string& sys, int fd) {
  struct stat named {};
  struct stat opened {};
  return ::lstat(sys.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(named.st_mode) &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// The form the program kept its copy in before it took the one of its
// other small files: "copy", the length and the check sum in hex on a line
// of their own, then the bytes. A copy an earlier version left when it was
// stopped is put back as any other; dropped, the settings file it was
// writing would be read half-written.
std::optional<std::string_view> earlierCopy(std::string_view record) {
  constexpr std::string_view kHeading = "copy ";
  const size_t line = record.find('\n');
  if (!record.starts_with(kHeading) || line == std::string_view::npos) return std::nullopt;
  const char* end = record.data() + line;
  size_t size = 0;
  uint64_t sum = 0;
  auto read = std::from_chars(record.data() + kHeading.size(), end, size);
  if (read.ec != std::errc() || read.ptr == end || *read.ptr != ' ') return std::nullopt;
  read = std::from_chars(read.ptr + 1, end, sum, 16);
  if (read.ec != std::errc() || read.ptr != end || record.size() - line - 1 != size) return std::nullopt;
  const std::string_view kept = record.substr(line + 1);
  if (Checksum(kept) != sum) return std::nullopt;
  return kept;
}

Error readCopy(int fd, const std::string& sys, NamedLock::Copy& copy, std::string& bytes) {
  copy = NamedLock::Copy::None;
  bytes.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return systemError(sys);
  if (st.st_size == 0) return Ok();
  copy = NamedLock::Copy::Torn;
  if (static_cast<size_t>(st.st_size) > kMaxCopy) return Ok();
  if (auto fault = faults::Check(faults::Op::Read, sys)) return *fault;
  std::string record;
  if (Error error = ReadAtMost(fd, sys, kMaxCopy + 1, record); error.failed()) return error;
  // A copy is kept with its check sum: what a crash while it was kept
  // leaves of it is told apart.
  std::optional<std::string_view> kept = ChecksummedText(record);
  if (!kept) kept = earlierCopy(record);
  if (kept && record.size() <= kMaxCopy) {
    bytes = *kept;
    copy = NamedLock::Copy::Whole;
  }
  return Ok();
}

}  // namespace

NamedLock::NamedLock(const std::string& path, std::chrono::milliseconds wait, Open open) : path_(SystemPath(path)) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const int fd = openLockFile(path_, open, failure_, unwritable_);
    if (fd < 0) return;
    if (faults::Check(faults::Op::Lock, path_)) {
      ::close(fd);
      state_ = State::Unsupported;
      return;
    }
    // A lock of the open file, not of the process: closing another
    // descriptor of the file does not drop it.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool busy = errno == EWOULDBLOCK || errno == EINTR;
      if (!busy || std::chrono::steady_clock::now() >= until) {
        ::close(fd);
        state_ = busy ? State::InUse : State::Unsupported;
        return;
      }
      std::this_thread::sleep_for(kPoll);
    }
    if (namesFile(path_, fd)) {
      fd_ = fd;
      state_ = State::Held;
      return;
    }
    // The name lost this file while this program waited for it: whoever
    // opens the name now locks another.
    ::close(fd);
    if (std::chrono::steady_clock::now() >= until) {
      state_ = State::InUse;
      return;
    }
  }
}

NamedLock::~NamedLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool NamedLock::StillHeld() const { return Held() && namesFile(path_, fd_); }

Error NamedLock::KeepCopy(std::string_view bytes) {
  if (!Held()) return MakeError(kPathFileAccessError);
  if (unwritable_.failed()) return unwritable_;
  const std::string record = WithChecksum(bytes);
  if (auto fault = faults::Check(faults::Op::Write, path_)) return *fault;
  Error error = WriteAll(fd_, path_, 0, record.data(), record.size());
  // Whatever lay past it before (what a crash left of a longer one) would
  // make the copy look torn.
  if (error.ok() && ::ftruncate(fd_, static_cast<off_t>(record.size())) != 0) error = systemError(path_);
  if (error.ok()) error = SyncFile(fd_, path_);
  // A copy that may not be on the disk is not left for the next holder to
  // put in the file: its holder says that what it holds was not written.
  // Cutting it away needs no room on the disk.
  if (error.failed() && !faults::Check(faults::Op::Truncate, path_) && ::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const int synced = ::fsync(fd_);
  }
  return error;
}

Error NamedLock::DropCopy() {
  if (!Held()) return MakeError(kPathFileAccessError);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return systemError(path_);
  if (st.st_size == 0) return Ok();
  if (unwritable_.failed()) return unwritable_;
  if (auto fault = faults::Check(faults::Op::Truncate, path_)) return *fault;
  if (::ftruncate(fd_, 0) != 0) return systemError(path_);
  return SyncFile(fd_, path_);
}

Error NamedLock::KeptCopy(Copy& copy, std::string& bytes) const {
  copy = Copy::None;
  bytes.clear();
  if (fd_ < 0) return MakeError(kPathFileAccessError);
  return readCopy(fd_, path_, copy, bytes);
}

Error NamedLock::ReadCopy(const std::string& path, Copy& copy, std::string& bytes) {
  copy = Copy::None;
  bytes.clear();
  const std::string sys = SystemPath(path);
  Found found = Found::Nothing;
  Error error;
  const int fd = OpenPlainFile(sys, O_RDONLY, Links::Refuse, found, error);
  if (fd < 0) return Ok();
  error = readCopy(fd, sys, copy, bytes);
  ::close(fd);
  return error;
}

}  // namespace files
