#include "platform/files/NamedLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <thread>

#include "platform/files/Checksum.h"
#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"

namespace files {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);
// A copy is of a small file (the settings); anything longer under the name
// is no copy of the program's, and is not read into memory.
constexpr off_t kMaxCopy = 1 << 20;

Error systemError(const std::string& sys) { return MakeError(NumberOfSystemError(errno, sys)); }

bool notWritable(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The lock's file: without following a link, without waiting on a pipe;
// for reading and writing where the user may write it (a copy is kept in
// it), else for its lock alone, which needs no write access.
int openLockFile(const std::string& sys, NamedLock::Open open, Error& failure, Error& unwritable) {
  if (auto fault = faults::Check(faults::Op::Open, sys)) {
    failure = *fault;
    return -1;
  }
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (open == NamedLock::Open::OrMake ? O_CREAT : 0);
  unwritable = Ok();
  int fd = ::open(sys.c_str(), O_RDWR | flags, 0666);
  if (fd < 0 && notWritable(errno)) {
    unwritable = systemError(sys);
    fd = ::open(sys.c_str(), O_RDONLY | flags, 0666);
  }
  if (fd < 0) {
    failure = systemError(sys);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    failure = MakeError(kPathFileAccessError);
    return -1;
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

// A copy is its length and check sum on a line of their own, then its
// bytes: what a crash while it was kept leaves of it is told apart.
constexpr std::string_view kHeading = "copy ";

std::string heading(std::string_view bytes) {
  char sum[17];
  const auto end = std::to_chars(sum, sum + 16, Checksum(bytes), 16).ptr;
  return std::string(kHeading) + std::to_string(bytes.size()) + " " + std::string(sum, end) + "\n";
}

NamedLock::Copy parse(const std::string& record, std::string& bytes) {
  const size_t line = record.find('\n');
  if (!record.starts_with(kHeading) || line == std::string::npos) return NamedLock::Copy::Torn;
  const char* at = record.data() + kHeading.size();
  const char* end = record.data() + line;
  size_t size = 0;
  uint64_t sum = 0;
  auto read = std::from_chars(at, end, size);
  if (read.ec != std::errc() || read.ptr == end || *read.ptr != ' ') return NamedLock::Copy::Torn;
  read = std::from_chars(read.ptr + 1, end, sum, 16);
  if (read.ec != std::errc() || read.ptr != end || record.size() - line - 1 != size) return NamedLock::Copy::Torn;
  std::string_view kept(record.data() + line + 1, size);
  if (Checksum(kept) != sum) return NamedLock::Copy::Torn;
  bytes = kept;
  return NamedLock::Copy::Whole;
}

Error readCopy(int fd, const std::string& sys, NamedLock::Copy& copy, std::string& bytes) {
  copy = NamedLock::Copy::None;
  bytes.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return systemError(sys);
  if (st.st_size == 0) return Ok();
  copy = NamedLock::Copy::Torn;
  if (st.st_size > kMaxCopy) return Ok();
  if (auto fault = faults::Check(faults::Op::Read, sys)) return *fault;
  std::string record(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  while (got < record.size()) {
    const ssize_t n = ::pread(fd, record.data() + got, record.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemError(sys);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  record.resize(got);
  copy = parse(record, bytes);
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
  const std::string record = heading(bytes) + std::string(bytes);
  if (auto fault = faults::Check(faults::Op::Write, path_)) return *fault;
  for (size_t done = 0; done < record.size();) {
    const ssize_t n = ::pwrite(fd_, record.data() + done, record.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemError(path_);
    done += static_cast<size_t>(n);
  }
  // Whatever lay past it before (what a crash left of a longer one) would
  // make the copy look torn.
  if (::ftruncate(fd_, static_cast<off_t>(record.size())) != 0) return systemError(path_);
  return SyncFile(fd_, path_);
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
  const int fd = ::open(sys.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Ok();
  struct stat st {};
  Error error;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) error = readCopy(fd, sys, copy, bytes);
  ::close(fd);
  return error;
}

}  // namespace files
