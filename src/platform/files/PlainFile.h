#pragma once
// The layer's one way to open a file that must be a plain file, to read one
// into memory and to write bytes to one. A name may hold anything (a
// folder, a pipe, a device that never ends), and the system's calls may
// take fewer bytes than asked; these answer for both.
#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "platform/files/Error.h"
#include "platform/files/FileSystem.h"

namespace files {

// Whether a symbolic link under the name leads to its file, or is refused
// as no plain file.
enum class Links { Follow, Refuse };

// Opens the plain file a name holds, with the flags of the system's open
// (the access, O_CREAT, O_EXCL), never waiting: anything else under the
// name (a folder, a pipe, a device; a link where links are refused) is
// looked at and not opened, since opening a device can act on it, and the
// open itself does not wait, should a pipe take the name meanwhile. The
// name is found from the folder open on `folder` (AT_FDCWD: a path of the
// system's form); `systemPath` names it in errors. A file made gets
// `permissions` less the umask.
//
// Answers the descriptor, or -1 with `error`. `found` says what the name
// holds, as far as it was seen: a kind that is no plain file is refused
// with kPathFileAccessError; Nothing is where nothing was seen, nothing
// being there (kFileNotFound, kPathNotFound) or the name not to be looked
// at (the system's error); PlainFile where one could not be opened.
int OpenPlainFile(int folder, const std::string& name, const std::string& systemPath, int flags, Links links,
                  Found& found, Error& error, mode_t permissions = 0666);
inline int OpenPlainFile(const std::string& systemPath, int flags, Links links, Found& found, Error& error,
                         mode_t permissions = 0666) {
  return OpenPlainFile(AT_FDCWD, systemPath, systemPath, flags, links, found, error, permissions);
}

// Reads the file open on fd from its start, at most `limit` bytes: a file
// that grows while it is read, or one that is longer than the system said,
// brings no more than that into memory. A caller that asks for one byte
// more than its format holds can tell a longer file.
Error ReadAtMost(int fd, const std::string& systemPath, size_t limit, std::string& bytes);

// Writes all `count` bytes through fd at `offset` (kAtPosition: at the
// file's own position, for a file written in sequence), however many calls
// the system takes for them. `written` (when given) says how many the file
// took before an error stopped it; a write that takes nothing is a device
// error, never a loop without end.
inline constexpr off_t kAtPosition = -1;
Error WriteAll(int fd, const std::string& systemPath, off_t offset, const char* data, size_t count,
               size_t* written = nullptr);

}  // namespace files
