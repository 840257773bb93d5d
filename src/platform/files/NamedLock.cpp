#include "platform/files/NamedLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/files/FileSystem.h"

namespace files {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);

}  // namespace

NamedLock::NamedLock(const std::string& path, std::chrono::milliseconds wait) {
  const int fd = ::open(SystemPath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const auto until = std::chrono::steady_clock::now() + wait;
  // A lock of the open file, not of the process: closing another descriptor
  // of the file does not drop it.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
      ::close(fd);
      return;
    }
    std::this_thread::sleep_for(kPoll);
  }
  fd_ = fd;
}

NamedLock::~NamedLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace files
