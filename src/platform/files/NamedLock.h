#pragma once
// An exclusive lock that programs take by a file's name, for a short piece
// of work that only one of them may do at a time (rewriting a file they
// share). The file named holds nothing: it is created when missing and
// stays. The lock goes when the object goes, and when the program ends in
// any way, a crash included.
#include <chrono>
#include <string>

#include "platform/files/Error.h"

namespace files {

class NamedLock {
 public:
  enum class State {
    Held,         // this program holds it now
    InUse,        // another program held it all through the wait
    Unsupported,  // the file system offers no locks (or none now)
    NotOpened,    // the file cannot be opened or made: Failure() says why
  };

  // Waits at most `wait` for a program that holds the lock to let it go.
  // The file is never reached through a link, nor anything but a plain file
  // taken for it: a link under the name (or a folder, a pipe) is refused as
  // a file that cannot be opened, and the file it points to is neither made
  // nor locked. Removing the link could take away the file another program
  // has just made and locked in its place, and leave two programs holding
  // "the" lock.
  NamedLock(const std::string& path, std::chrono::milliseconds wait);
  ~NamedLock();
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;

  State state() const { return state_; }
  bool Held() const { return state_ == State::Held; }
  const Error& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  State state_ = State::NotOpened;
  Error failure_;
};

}  // namespace files
