#include "platform/files/FileLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/FileSystem.h"
#include "platform/files/PlainFile.h"

namespace files {

namespace {

// One byte far past the end of the largest record file (32,767 records of
// 128 bytes): a file server that enforces byte-range locks (a Windows share)
// then still lets other programs read and write every record, as the
// advisory lock of this system does.
constexpr off_t kLockByte = off_t{1} << 30;

struct flock lockOf(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  return lock;
}

}  // namespace

// Locks of the open file description (not of the process), so that closing
// another descriptor of the same file, as opening a file under a second
// number and closing it does, never drops this one.
LockResult LockDescriptor(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  const bool writable = flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
  struct flock lock = lockOf(writable ? F_WRLCK : F_RDLCK);
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return LockResult::Locked;
  if (errno == EAGAIN || errno == EACCES) return LockResult::InUse;
  return LockResult::Unsupported;
}

bool LockedElsewhere(const std::string& path) {
  // What is no plain file is no record file, and no one's lock is asked of
  // it (nor waited on, a pipe).
  Found found = Found::Nothing;
  Error error;
  const int fd = OpenPlainFile(SystemPath(path), O_RDONLY, Links::Follow, found, error);
  if (fd < 0) return false;
  struct flock lock = lockOf(F_WRLCK);
  const bool locked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  ::close(fd);
  return locked;
}

}  // namespace files
