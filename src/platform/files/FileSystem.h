#pragma once
// File-system operations with the original runtime's error numbers. Names are
// texts of the program's character set; relative names are taken from the
// current directory, which is the program's own (not the process's), and a
// path component that does not exist with the exact spelling is found by an
// entry differing only in letter case, as the original file system did.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/Error.h"

namespace files {

struct DirEntry {
  std::string name;
  bool isDirectory = false;
};

// The entries of a directory, sorted by name, without "." and "..".
Error ListDirectory(const std::string& path, std::vector<DirEntry>& entries);

Error MkDir(const std::string& path);  // one level; an existing one is error 75
Error RmDir(const std::string& path);
Error Kill(const std::string& path);  // deletes a file
// Refuses a name that is taken (error 58), as the original runtime did.
Error Rename(const std::string& from, const std::string& to);
// Gives the file `from` the name `to` in one step, replacing a file of that
// name: at every moment `to` names either the old file or the new one, also
// after a power loss (the file's bytes are on the disk before it is named).
Error Replace(const std::string& from, const std::string& to);
Error ChDir(const std::string& path);
std::string CurDir();

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// True for a symbolic link itself (not followed).
bool IsSymbolicLink(const std::string& path);
// Whether an operation on the path failed because nothing is there, not even
// a link: a refusal or a device error on an entry that is there is not, nor
// is a failure where the system cannot tell.
bool NotThere(const Error& error, const std::string& path);

// The directory of the running program; tests and the scenario runner set
// their own. Setting it also makes it the current directory.
std::string ProgramDir();
void SetProgramDir(const std::string& path);

// The absolute name in the system's form (UTF-8) that a path stands for, after
// the letter-case resolution. A ".." is applied as the system applies it:
// after a link to a folder it leads above the folder linked to.
std::string SystemPath(const std::string& path);
// The name the system gives the file or folder open on fd (system form),
// checked to name that very file still: absolute, without links, "." or
// "..". Empty when there is none (the file was removed, or lies outside
// what the process sees of the file system). A folder's name is found also
// where /proc is not mounted; a file's is not.
std::string RealPath(int fd);
// Puts the bytes written to the file open on fd on the disk.
Error SyncFile(int fd, const std::string& systemPath);
// Puts the names in a folder (system form) on the disk, so that a file just
// renamed there keeps its new name after a power loss. Where the system
// cannot, the names are as safe as the system keeps them anyway.
void SyncFolder(const std::string& folder);
// The same for the folder open on fd (also one opened only as a path).
void SyncFolder(int folder);
// A system name (UTF-8) as a text of the program's character set.
std::string ProgramName(const std::string& systemName);

// A name beside the file that no one else uses: the file's own name, six
// letters or digits drawn at random, and the extension.
std::string OwnName(const std::string& name, const char* extension);

// Joins a directory and a name with "/".
std::string JoinPath(const std::string& directory, const std::string& name);
// The folder of a path (up to its last "/"; "/" for a name in the root, ""
// for a bare name) and the name in it (after its last "/").
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// Which file a name stands for: the same file as long as it is not replaced
// (renamed, also with its folder, it stays the same file; copied, put back
// from a backup or made anew, it is another).
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
// The file or folder a path names, links followed; nothing when there is
// none or it cannot be looked at.
std::optional<FileIdentity> IdentityOfPath(const std::string& path);
// Whether the file system that holds what a path names (links followed)
// keeps a file's number when it is mounted again. FAT and exFAT number
// their files as they read them in, and a FUSE mount has the numbers of the
// program behind it: after a remount, a restart or a stick put in again,
// another number may name the same file, so there a FileIdentity tells a
// file only while the volume stays mounted. Where the system cannot say,
// the numbers count as lasting.
bool NumbersLast(const std::string& path);

// What a name holds that should hold a small plain file of the program's own.
enum class Found { Nothing, PlainFile, Link, Folder, Pipe, Device, Other };
// Reads such a file, without following a link and without waiting on what
// is not a plain file (a pipe, a device: nothing is opened then): `found`
// says what the name holds, `identity` which file was read. At most
// `maximum` bytes and one more are read, so that a longer file shows as
// one and nothing past that reaches memory. Nothing at the name is no
// error; a failure to look (no access, a device error, a loop of links) is.
Error ReadOwnFile(const std::string& path, std::string& bytes, Found& found, FileIdentity& identity, size_t maximum);

}  // namespace files
