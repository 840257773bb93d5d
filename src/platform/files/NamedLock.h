#pragma once
// An exclusive lock that programs take by a file's name, for a short piece
// of work that only one of them may do at a time (rewriting a file they
// share). The lock goes when the object goes, and when the program ends in
// any way, a crash included. The file named stays; it holds nothing, but
// for a copy a holder keeps there while it writes a file that cannot be
// replaced in one step (KeepCopy), so that the next holder finds what that
// file was to hold should the holder stop in the middle.
#include <chrono>
#include <string>
#include <string_view>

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
  // OrMake: a missing file is made (a writer). IfThere: a missing file is
  // not, and the lock is NotOpened with "not found" (a reader: where the
  // file is not, no one has kept a copy in it).
  enum class Open { OrMake, IfThere };

  // Waits at most `wait` for a program that holds the lock to let it go.
  // The file is never reached through a link, nor anything but a plain file
  // taken for it: a link under the name (or a folder, a pipe) is refused as
  // a file that cannot be opened, and the file it points to is neither made
  // nor locked. Removing the link could take away the file another program
  // has just made and locked in its place, and leave two programs holding
  // "the" lock. For the same reason the lock is held only while the name
  // still leads to the file locked: a file that lost its name while this
  // program waited for it is let go, and the file under the name is locked.
  NamedLock(const std::string& path, std::chrono::milliseconds wait, Open open = Open::OrMake);
  ~NamedLock();
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;

  State state() const { return state_; }
  bool Held() const { return state_ == State::Held; }
  const Error& Failure() const { return failure_; }
  // Whether the name still leads to the file locked: once it is removed, or
  // another file is put under it, another program can take the lock by the
  // name, and this one no longer holds it.
  bool StillHeld() const;

  // What the lock's file keeps.
  enum class Copy {
    None,   // nothing
    Whole,  // a copy, whole: its holder stopped before it dropped it, or holds the lock still
    Torn,   // part of one: its holder stopped while it kept it
  };
  // Keeps a copy of bytes in the file, on the disk before this answers;
  // only while held, and where the file may be written. A copy that fails
  // to be kept is cut away again, so that no later holder puts it in the
  // file (but where the disk is gone and takes no cut either).
  Error KeepCopy(std::string_view bytes);
  // The file holds nothing again, on the disk (nothing is done when it
  // holds nothing already).
  Error DropCopy();
  // What the file locked keeps.
  Error KeptCopy(Copy& copy, std::string& bytes) const;
  // What the lock's file at path keeps, read without the lock; a file that
  // is not there, or cannot be opened, keeps nothing.
  static Error ReadCopy(const std::string& path, Copy& copy, std::string& bytes);

 private:
  std::string path_;  // the system's form
  int fd_ = -1;
  State state_ = State::NotOpened;
  Error failure_;
  Error unwritable_;  // why the file could be opened for reading only
};

}  // namespace files
