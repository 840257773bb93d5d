#include "platform/files/NamedLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"

namespace files {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);

// The lock's file, opened for nothing but its lock (which needs no write
// access): without following a link, without waiting on a pipe.
int openLockFile(const std::string& sys, Error& failure) {
  if (auto fault = faults::Check(faults::Op::Open, sys)) {
    failure = *fault;
    return -1;
  }
  const int fd = ::open(sys.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    failure = MakeError(NumberOfSystemError(errno, sys));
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

}  // namespace

NamedLock::NamedLock(const std::string& path, std::chrono::milliseconds wait) {
  const std::string sys = SystemPath(path);
  const int fd = openLockFile(sys, failure_);
  if (fd < 0) return;
  if (faults::Check(faults::Op::Lock, sys)) {
    ::close(fd);
    state_ = State::Unsupported;
    return;
  }
  const auto until = std::chrono::steady_clock::now() + wait;
  // A lock of the open file, not of the process: closing another descriptor
  // of the file does not drop it.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK || errno == EINTR;
    if (!busy || std::chrono::steady_clock::now() >= until) {
      ::close(fd);
      state_ = busy ? State::InUse : State::Unsupported;
      return;
    }
    std::this_thread::sleep_for(kPoll);
  }
  fd_ = fd;
  state_ = State::Held;
}

NamedLock::~NamedLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace files
