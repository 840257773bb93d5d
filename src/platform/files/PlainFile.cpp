/*
 * Opens a name only when it holds a plain file, reads an open file into memory up to a limit, and
 * writes a buffer completely. The opener checks the kind of the name by a look before the open and
 * by fstat on the descriptor after it, so that a name swapped in between is still refused. The
 * reader and the writer each loop over short results and EINTR. Every system failure passes
 * through systemError, which turns errno into the layer's error numbers.
 */
#include "platform/files/PlainFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace files {

namespace {

// Reads errno, so it must come right after the failing call, before anything else can change it.
Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

// ENOTDIR counts as absence: a path whose folder part is a plain file names nothing.
bool notThere(int error) { return error == ENOENT || error == ENOTDIR; }

Found kindOf(mode_t mode) {
  if (S_ISREG(mode)) return Found::PlainFile;
  if (S_ISLNK(mode)) return Found::Link;
  if (S_ISDIR(mode)) return Found::Folder;
  if (S_ISFIFO(mode)) return Found::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Found::Device;
  return Found::Other;
}

// What is read at a time where the system gives no size to go by.
constexpr size_t kChunk = 64 * 1024;

}  // namespace

int OpenPlainFile(int folder, const std::string& name, const std::string& systemPath, int flags, Links links,
                  Found& found, Error& error, mode_t permissions) {
  found = Found::Nothing;
  error = Ok();
  const bool follow = links == Links::Follow;
  struct stat st {};
  if (::fstatat(folder, name.c_str(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0) {
    found = kindOf(st.st_mode);
    if (found != Found::PlainFile) {
      error = MakeError(kPathFileAccessError);
      return -1;
    }
  }
  // Where the look failed, the open fails the same way, or makes the file.
  const int fd = ::openat(folder, name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW),
                          permissions);
  if (fd < 0) {
    if (notThere(errno)) found = Found::Nothing;
    if (errno == ELOOP && !follow) {
      // A link put under the name meanwhile.
      found = Found::Link;
      error = MakeError(kPathFileAccessError);
    } else {
      error = systemError(systemPath);
    }
    return -1;
  }
  // The descriptor itself is checked, since the name may hold something else by now; O_NONBLOCK
  // kept the open from waiting should that be a pipe.
  const bool looked = ::fstat(fd, &st) == 0;
  if (!looked || !S_ISREG(st.st_mode)) {
    if (looked) found = kindOf(st.st_mode);
    error = looked ? MakeError(kPathFileAccessError) : systemError(systemPath);
    ::close(fd);
    return -1;
  }
  found = Found::PlainFile;
  return fd;
}

Error ReadAtMost(int fd, const std::string& systemPath, size_t limit, std::string& bytes) {
  bytes.clear();
  // Room for what the system says the file holds and one byte more, so that
  // its end shows without growing.
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0 && st.st_size >= 0;
  // Example: a 100-byte file with no limit gets 101 bytes of room; pread gives 100, then 0 at
  // offset 100, and the loop ends without growing.
  bytes.resize(std::min(limit, sized ? static_cast<size_t>(st.st_size) + 1 : kChunk));
  size_t have = 0;
  while (have < limit) {
    // Growth doubles what is held (at least one chunk), capped at limit.
    if (have == bytes.size()) bytes.resize(std::min(limit, have + std::max(have, kChunk)));
    const ssize_t n = ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
    if (n > 0) {
      have += static_cast<size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      bytes.clear();
      return systemError(systemPath);
    }
  }
  bytes.resize(have);
  return Ok();
}

Error WriteAll(int fd, const std::string& systemPath, off_t offset, const char* data, size_t count, size_t* written) {
  size_t done = 0;
  Error error;
  while (done < count) {
    // pwrite continues at offset plus done, so a short write resumes where it stopped.
    const ssize_t n = offset == kAtPosition
                          ? ::write(fd, data + done, count - done)
                          : ::pwrite(fd, data + done, count - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing gets errno EIO, so that it is reported instead of retried
      // forever.
      if (n == 0) errno = EIO;
      error = systemError(systemPath);
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (written) *written = done;
  return error;
}

}  // namespace files
