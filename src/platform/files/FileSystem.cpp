#include "platform/files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <random>

#include "platform/files/Faults.h"
#include "platform/files/PlainFile.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"

namespace files {

namespace {

std::string& currentDirectory() {
  static std::string dir = [] {
    char buffer[PATH_MAX];
    return std::string(::getcwd(buffer, sizeof buffer) ? buffer : "/");
  }();
  return dir;
}

std::string& programDirectory() {
  static std::string dir = currentDirectory();
  return dir;
}

bool lexists(const std::string& systemPath) {
  struct stat st {};
  return ::lstat(systemPath.c_str(), &st) == 0;
}

// The entry of a directory whose name equals the wanted one but for case.
std::string findByCase(const std::string& directory, const std::string& wanted) {
  DIR* dir = ::opendir(directory.empty() ? "/" : directory.c_str());
  if (!dir) return {};
  std::string wantedUpper = rt::UCase(rt::Utf8ToCp1252(wanted));
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (rt::UCase(rt::Utf8ToCp1252(name)) == wantedUpper) {
      found = name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

}  // namespace

std::string OwnName(const std::string& name, const char* extension) {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kSigns[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<size_t> pick(0, sizeof kSigns - 2);
  std::string drawn(6, ' ');
  for (char& sign : drawn) sign = kSigns[pick(generator)];
  return name + "." + drawn + "." + extension;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string SystemPath(const std::string& path) {
  std::string utf8 = rt::Cp1252ToUtf8(path);
  std::string absolute = !utf8.empty() && utf8[0] == '/' ? utf8 : JoinPath(rt::Cp1252ToUtf8(currentDirectory()), utf8);

  std::string resolved;
  bool exists = true;  // every component so far exists as resolved
  size_t pos = 1;
  while (pos <= absolute.size()) {
    size_t next = absolute.find('/', pos);
    if (next == std::string::npos) next = absolute.size();
    std::string part = absolute.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." && exists) {
      // The system's "..": above the folder a link leads to, not above the
      // link. Where the system refuses the way, the name keeps it, so that
      // using the name fails as the system makes it fail.
      const std::string up = resolved + "/..";
      const int fd = ::open(up.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      const std::string real = fd >= 0 ? RealPath(fd) : std::string();
      if (fd >= 0) ::close(fd);
      if (real.empty()) return up + absolute.substr(next);
      resolved = real == "/" ? std::string() : real;
      continue;
    }
    if (part == "..") {
      // Below a folder that is not there: no link can be on the way.
      auto slash = resolved.find_last_of('/');
      resolved = slash == std::string::npos ? std::string() : resolved.substr(0, slash);
      continue;
    }
    std::string candidate = resolved + "/" + part;
    if (exists && !lexists(candidate)) {
      std::string other = findByCase(resolved, part);
      if (!other.empty()) {
        candidate = resolved + "/" + other;
      } else {
        exists = false;
      }
    }
    resolved = candidate;
  }
  return resolved.empty() ? "/" : resolved;
}

std::string ProgramName(const std::string& systemName) { return rt::Utf8ToCp1252(systemName); }

namespace {

// The name /proc gives the file open on fd; empty where /proc is not there.
std::string procName(int fd) {
  char buffer[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) == sizeof buffer) return {};
  return std::string(buffer, static_cast<size_t>(n));
}

// The name the system gives the folder open on fd, asked the one way that
// needs no /proc: as the process's working folder for a moment. The program
// names its files by absolute paths and keeps its own current directory,
// so nothing depends on the process's, which is set back at once.
std::string folderName(int fd) {
  const int here = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (here < 0) return {};
  std::string name;
  if (::fchdir(fd) == 0) {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) != nullptr) name = buffer;
    [[maybe_unused]] const int back = ::fchdir(here);
  }
  ::close(here);
  return name;
}

}  // namespace

std::string RealPath(int fd) {
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) return {};
  std::string real = procName(fd);
  if (real.empty() && S_ISDIR(opened.st_mode)) real = folderName(fd);
  struct stat named {};
  if (real.empty() || real[0] != '/' || ::lstat(real.c_str(), &named) != 0) return {};
  if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) return {};
  return real;
}

Error SyncFile(int fd, const std::string& systemPath) {
  if (auto fault = faults::Check(faults::Op::Write, systemPath)) return *fault;
  if (::fsync(fd) != 0) return systemError(systemPath);
  return Ok();
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  SyncFolder(fd);
  ::close(fd);
}

void SyncFolder(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The rename is made whatever this answers: a failure can only mean that
  // it may not outlast a power loss, which nothing here could mend.
  [[maybe_unused]] const int synced = ::fsync(fd);
  ::close(fd);
}

Error ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  entries.clear();
  std::string sys = SystemPath(path);
  DIR* dir = ::opendir(sys.c_str());
  if (!dir) return systemError(sys);
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    bool isDir = ::stat((sys + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    entries.push_back({ProgramName(name), isDir});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return Ok();
}

Error MkDir(const std::string& path) {
  std::string sys = SystemPath(path);
  if (auto fault = faults::Check(faults::Op::Write, sys)) return *fault;
  if (::mkdir(sys.c_str(), 0777) != 0) return systemError(sys);
  return Ok();
}

Error RmDir(const std::string& path) {
  std::string sys = SystemPath(path);
  if (auto fault = faults::Check(faults::Op::Write, sys)) return *fault;
  if (::rmdir(sys.c_str()) != 0) return errno == ENOENT ? MakeError(kPathNotFound) : systemError(sys);
  return Ok();
}

Error Kill(const std::string& path) {
  std::string sys = SystemPath(path);
  if (auto fault = faults::Check(faults::Op::Write, sys)) return *fault;
  struct stat st {};
  if (::lstat(sys.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return MakeError(kFileNotFound);
  if (::unlink(sys.c_str()) != 0) return systemError(sys);
  return Ok();
}

namespace {

// Rename and Replace differ only in what they do with a taken name.
Error move(const std::string& from, const std::string& to, bool overTakenName) {
  std::string sysFrom = SystemPath(from);
  std::string sysTo = SystemPath(to);
  if (auto fault = faults::Check(faults::Op::Write, sysTo)) return *fault;
  if (!lexists(sysFrom)) return MakeError(NumberOfSystemError(ENOENT, sysFrom));
  if (!overTakenName && lexists(sysTo)) return MakeError(kFileAlreadyExists);
  if (overTakenName) {
    // The file's bytes first: renamed over a whole file before they are on
    // the disk, a power loss could leave the name on an empty file.
    Found found = Found::Nothing;
    Error error;
    const int fd = OpenPlainFile(sysFrom, O_RDONLY, Links::Refuse, found, error);
    if (fd < 0) return error;
    const Error synced = SyncFile(fd, sysFrom);
    ::close(fd);
    if (synced.failed()) return synced;
  }
  if (::rename(sysFrom.c_str(), sysTo.c_str()) != 0) return systemError(sysTo);
  if (overTakenName) SyncFolder(FolderOf(sysTo));
  return Ok();
}

}  // namespace

Error Rename(const std::string& from, const std::string& to) { return move(from, to, false); }

Error Replace(const std::string& from, const std::string& to) { return move(from, to, true); }

Error ChDir(const std::string& path) {
  std::string sys = SystemPath(path);
  struct stat st {};
  if (::stat(sys.c_str(), &st) != 0) return MakeError(kPathNotFound);
  if (!S_ISDIR(st.st_mode)) return MakeError(kPathNotFound);
  currentDirectory() = ProgramName(sys);
  return Ok();
}

std::string CurDir() { return currentDirectory(); }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(SystemPath(path).c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(SystemPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsSymbolicLink(const std::string& path) {
  struct stat st {};
  return ::lstat(SystemPath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
  struct stat st {};
  if (::stat(SystemPath(path).c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

bool NumbersLast(const std::string& path) {
  if (faults::NumbersLostOnRemount()) return false;
  // The magic numbers of the system's headers; exFAT's is not in every one.
  constexpr decltype(statfs::f_type) kFat = 0x4d44, kExFat = 0x2011bab0, kFuse = 0x65735546;
  struct statfs fs {};
  if (::statfs(SystemPath(path).c_str(), &fs) != 0) return true;
  return fs.f_type != kFat && fs.f_type != kExFat && fs.f_type != kFuse;
}

namespace {

bool notThere(int error) { return error == ENOENT || error == ENOTDIR; }

}  // namespace

Error ReadOwnFile(const std::string& path, std::string& bytes, Found& found, FileIdentity& identity, size_t maximum) {
  bytes.clear();
  const std::string sys = SystemPath(path);
  if (auto fault = faults::Check(faults::Op::Open, sys)) {
    found = Found::Nothing;
    return *fault;
  }
  Error error;
  const int fd = OpenPlainFile(sys, O_RDONLY, Links::Refuse, found, error);
  if (fd < 0) {
    // Nothing at the name is no error, and what is no plain file is told.
    if (found == Found::Nothing) return error.number == kFileNotFound || error.number == kPathNotFound ? Ok() : error;
    if (found == Found::PlainFile) {
      found = Found::Other;
      return error;
    }
    // A loop of links is a name that cannot be looked at.
    struct stat to {};
    if (found == Found::Link && ::stat(sys.c_str(), &to) != 0 && errno == ELOOP) return systemError(sys);
    return Ok();
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = systemError(sys);
  } else {
    identity = {st.st_dev, st.st_ino};
    if (auto fault = faults::Check(faults::Op::Read, sys)) error = *fault;
    // One byte past the most that is wanted tells a longer file.
    if (error.ok()) error = ReadAtMost(fd, sys, maximum + 1, bytes);
  }
  ::close(fd);
  return error;
}

bool NotThere(const Error& error, const std::string& path) {
  if (error.number != kFileNotFound && error.number != kPathNotFound) return false;
  struct stat st {};
  return ::lstat(SystemPath(path).c_str(), &st) != 0 && notThere(errno);
}

std::string ProgramDir() { return programDirectory(); }

void SetProgramDir(const std::string& path) {
  programDirectory() = path;
  currentDirectory() = path;
}

}  // namespace files
