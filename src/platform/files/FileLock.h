#pragma once
// Advisory locks on files open for random access, so that two programs
// never write one data set at the same time. A lock belongs to the opening
// of the file: it goes when the file is closed, and when the program ends in
// any way, a crash included. It keeps out only programs that ask for it:
// other tools can still read and write the file. A file is locked before a
// byte of it is read (OpenRandomLocked, NumberedFiles.h), so that what a
// program reads is never what another one is still changing.
#include <string>

namespace files {

enum class LockResult {
  Locked,       // this program holds it now
  InUse,        // another program holds it
  Unsupported,  // the file system offers no locks (or none now)
};

// Locks the file open on fd for this program: exclusively when fd is open
// for writing, shared with other readers when it is open for reading only.
LockResult LockDescriptor(int fd);

// Whether the file at `path` is locked through another opening of it: by
// another program, or under a number of this one.
bool LockedElsewhere(const std::string& path);

}  // namespace files
