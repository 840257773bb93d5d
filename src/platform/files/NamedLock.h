#pragma once
// An exclusive lock that programs take by a file's name, for a short piece
// of work that only one of them may do at a time (rewriting a file they
// share). The file named holds nothing: it is created when missing and
// stays. The lock goes when the object goes, and when the program ends in
// any way, a crash included.
#include <chrono>
#include <string>

namespace files {

class NamedLock {
 public:
  // Waits at most `wait` for a program that holds the lock to let it go.
  // Without it in time, or where the file system offers no locks or the file
  // cannot be made, the work goes on without a lock: a program that holds
  // it so long is not doing such work, and waiting longer would only hang
  // this one.
  NamedLock(const std::string& path, std::chrono::milliseconds wait);
  ~NamedLock();
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace files
