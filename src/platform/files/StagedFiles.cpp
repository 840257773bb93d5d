#include "platform/files/StagedFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/PlainFile.h"

namespace files {

namespace {

// More links in a row than this are a loop, as the system counts them.
constexpr int kMaxLinks = 40;
// Names already taken, by chance, before a free one is found.
constexpr int kNameAttempts = 100;

// A descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Handed to an owner of its own.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The file a run made for one target, known by its identity so that a file
// put in its name by anyone else is never renamed or removed. Every step
// acts in the folder where the target was found, held open, whatever
// becomes of the names on the way to it meanwhile.
struct Staged {
  Descriptor folder;       // the target's real folder
  std::string folderPath;  // its name as the system gives it, for messages
  std::string name;        // the target's name in the folder
  std::string made;        // the staged file's name in the folder; empty: written in place
  dev_t device = 0;
  ino_t inode = 0;
  std::optional<struct stat> earlier;  // the file replaced, as the run found it; none: a new file
  Descriptor file;                     // written in place: the file found, opened for writing when it was tested
  Descriptor content;                  // written in place: what the run wrote, until it goes into file

  std::string path(const std::string& entry) const { return JoinPath(folderPath, entry); }
  std::string target() const { return path(name); }
  bool inPlace() const { return made.empty(); }
};

std::map<std::string, Staged>& stagedFiles() {
  static std::map<std::string, Staged> all;
  return all;
}

Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Where the system puts what is written to a name: the file it opens, every
// link on the way followed by the system under its own rules (its "..", its
// refusal of a link another user left in a shared folder); or, where there
// is no file yet, the folder the system makes it in and its name there.
struct Destination {
  Descriptor folder;       // the real folder
  std::string folderPath;  // its name as the system gives it
  std::string name;
  Descriptor file;  // the file, opened for nothing but knowing it; not open: still to be made
  struct stat st {};
};

// One look along the name; changed: what it leads to changed while it was
// followed, so that it is to be looked at again.
Error follow(const std::string& systemPath, Destination& where, bool& changed) {
  const std::string folderPath = FolderOf(systemPath);
  std::string name = NameOf(systemPath);
  Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.isOpen()) return systemError(systemPath);
  // The system's own way to the file, which refuses what it refuses.
  Descriptor file(::openat(folder.get(), name.c_str(), O_PATH | O_CLOEXEC));
  if (!file.isOpen() && errno != ENOENT) return systemError(systemPath);
  if (file.isOpen()) {
    if (::fstat(file.get(), &where.st) != 0) return systemError(systemPath);
    // Anything but a plain file is refused, wherever it lies.
    if (!S_ISREG(where.st.st_mode)) {
      where.file = std::move(file);
      return Ok();
    }
  }
  // Where it lies: the links followed once more, one by one, to the folder
  // and name the system reached, which must hold that very file.
  bool reached = false;
  for (int link = 0; link < kMaxLinks && !reached; ++link) {
    if (name.empty() || name == "." || name == "..") return MakeError(kPathFileAccessError);
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return systemError(systemPath);
      changed = file.isOpen();
      reached = true;
      continue;
    }
    if (!S_ISLNK(st.st_mode)) {
      changed = !file.isOpen() || !sameFile(st, where.st);
      reached = true;
      continue;
    }
    // The way there is the system's, from the link's folder; a link to a
    // file still to be made leads to where a write would make it.
    char to[PATH_MAX];
    const ssize_t n = ::readlinkat(folder.get(), name.c_str(), to, sizeof to);
    if (n < 0) return systemError(systemPath);
    if (static_cast<size_t>(n) == sizeof to) return MakeError(kBadFileNameOrNumber);
    const std::string linked(to, static_cast<size_t>(n));
    name = NameOf(linked);
    const std::string way = FolderOf(linked);
    if (way.empty()) continue;
    Descriptor next(::openat(folder.get(), way.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!next.isOpen()) return systemError(systemPath);
    folder = std::move(next);
  }
  if (!reached) return MakeError(kPathFileAccessError);
  if (changed) return Ok();
  where.folderPath = RealPath(folder.get());
  if (where.folderPath.empty()) return MakeError(kPathFileAccessError);
  where.folder = std::move(folder);
  where.name = name;
  where.file = std::move(file);
  return Ok();
}

// Names looked at again when what they lead to keeps changing meanwhile.
constexpr int kLookups = 3;

Error locate(const std::string& systemPath, Destination& where) {
  for (int lookup = 0; lookup < kLookups; ++lookup) {
    bool changed = false;
    where = Destination();
    if (Error error = follow(systemPath, where, changed); error.failed() || !changed) return error;
  }
  return MakeError(kPathFileAccessError);
}

bool lexists(const Staged& staged, const std::string& entry) {
  struct stat st {};
  return ::fstatat(staged.folder.get(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether st is the file this run made: the same file, and still a plain
// file (the number of a removed file may be given to a link made next).
bool isMade(const struct stat& st, const Staged& staged) {
  return S_ISREG(st.st_mode) && st.st_dev == staged.device && st.st_ino == staged.inode;
}

// A rename and a removal in the target's folder that may be made to fail,
// as every write of the layer. A removal writes the folder, not the file:
// a file whose own writes fail is removed all the same, unless the
// folder's fail too (a disk that is gone).
Error moveTo(const Staged& staged, const std::string& from, const std::string& to) {
  if (auto fault = faults::Check(faults::Op::Write, staged.path(to))) return *fault;
  const int folder = staged.folder.get();
  if (::renameat(folder, from.c_str(), folder, to.c_str()) != 0) return systemError(staged.path(to));
  return Ok();
}

bool removed(const Staged& staged, const std::string& entry) {
  if (faults::Check(faults::Op::Write, staged.folderPath)) return false;
  return ::unlinkat(staged.folder.get(), entry.c_str(), 0) == 0;
}

// Removes the entry when it is still the file this run made. False when a
// file of the run may be left there.
bool removeOwn(const Staged& staged, const std::string& entry) {
  struct stat st {};
  if (::fstatat(staged.folder.get(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  return !isMade(st, staged) || removed(staged, entry);
}

// Where an earlier file is kept while its replacement takes its name.
struct Aside {
  std::string name;     // in the target's folder; empty: not set aside
  bool linked = false;  // a second name of the file, which still has its own
  struct stat file {};  // the earlier file, so that only it is ever moved back or removed
};

// Keeps the target under a free name beside it as well, never over a file
// that is there: a second name where the file system has them, so that the
// target's name never stops naming a file; else the file is renamed.
Error setAside(const Staged& staged, Aside& aside) {
  const int folder = staged.folder.get();
  const char* target = staged.name.c_str();
  if (::fstatat(folder, target, &aside.file, AT_SYMLINK_NOFOLLOW) != 0) return systemError(staged.target());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    aside.name = OwnName(staged.name, "OUD");
    const char* name = aside.name.c_str();
    if (auto fault = faults::Check(faults::Op::Write, staged.path(aside.name))) return *fault;
    if (::linkat(folder, target, folder, name, 0) == 0) {
      aside.linked = true;
      return Ok();
    }
    if (errno == EEXIST) continue;
    if (::renameat2(folder, target, folder, name, RENAME_NOREPLACE) == 0) return Ok();
    if (errno == EEXIST) continue;
    // Nor the exclusive rename: a name that is free now.
    if (errno != EINVAL || lexists(staged, aside.name)) return systemError(staged.target());
    if (::renameat(folder, target, folder, name) == 0) return Ok();
    return systemError(staged.target());
  }
  return MakeError(kFileAlreadyExists);
}

bool isAside(const Staged& staged, const Aside& aside) {
  struct stat st {};
  return !aside.name.empty() && ::fstatat(staged.folder.get(), aside.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         sameFile(st, aside.file);
}

// Removes the second name of an earlier file that is back in its place or
// replaced for good. False when it is left there.
bool removeAside(const Staged& staged, const Aside& aside) {
  return !isAside(staged, aside) || removed(staged, aside.name);
}

// Gives the file open on fd the earlier file's permission bits, and its
// owner and group where the system allows (an ordinary user cannot give a
// file away, and keeps the group only when a member of it).
Error giveProtection(int fd, const struct stat& made, const struct stat& earlier, const std::string& path) {
  if ((made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) &&
      ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid);
  }
  if (::fchmod(fd, earlier.st_mode & 07777) != 0) return systemError(path);
  return Ok();
}

// Readies a complete staged file to take its target's place: still the
// file this run made, with the earlier file's protection, and its bytes on
// the disk, so that a power loss after the rename cannot leave the name on
// an empty file.
Error ready(const Staged& staged) {
  const std::string path = staged.path(staged.made);
  Found found = Found::Nothing;
  Error error;
  const Descriptor fd(OpenPlainFile(staged.folder.get(), staged.made, path, O_RDONLY, Links::Refuse, found, error));
  if (!fd.isOpen()) return error;
  struct stat made {};
  if (::fstat(fd.get(), &made) != 0 || !isMade(made, staged)) return MakeError(kPathFileAccessError);
  if (staged.earlier) {
    if (Error error = giveProtection(fd.get(), made, *staged.earlier, path); error.failed()) return error;
  }
  return SyncFile(fd.get(), path);
}

// Puts what the run wrote for a file written in place into it, through the
// descriptor opened when the file was tested: written over the earlier
// bytes, and the file cut to the new length only once they are on the disk,
// so that it is never shorter than what it held while the new content is
// not safe. touched: from the first write on, its earlier content is gone.
Error writeInPlace(const Staged& staged, bool& touched) {
  const std::string target = staged.target();
  const int file = staged.file.get();
  char buffer[64 * 1024];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(staged.content.get(), buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemError(target);
    if (n == 0) break;
    if (auto fault = faults::Check(faults::Op::Write, target)) return *fault;
    touched = true;
    if (Error error = WriteAll(file, target, at, buffer, static_cast<size_t>(n)); error.failed()) return error;
    at += n;
  }
  if (Error error = SyncFile(file, target); error.failed()) return error;
  if (auto fault = faults::Check(faults::Op::Truncate, target)) return *fault;
  touched = true;
  if (::ftruncate(file, at) != 0) return systemError(target);
  return SyncFile(file, target);
}

// Whether a file may be put in the place of the file st in the folder: the
// folder takes new files, and, when it lets only owners remove their files
// (sticky, as /tmp), the file is the user's or the folder is.
bool mayReplace(int folder, const struct stat& st) {
  if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) return false;
  struct stat dir {};
  if (::fstat(folder, &dir) != 0 || (dir.st_mode & S_ISVTX) == 0) return true;
  const uid_t user = ::geteuid();
  return user == 0 || st.st_uid == user || dir.st_uid == user;
}

// The record of the output for target, in the folder where it was found.
Staged& stage(const std::string& target, Destination& where) {
  Staged& staged = stagedFiles()[target];
  staged.folder = std::move(where.folder);
  staged.folderPath = where.folderPath;
  staged.name = where.name;
  return staged;
}

// Where the output may not take the file's place, it goes into the file
// itself, through file, the descriptor on which the file was found
// writable. What the run writes waits in memory until then, so that a run
// that fails, or a group that cannot be put in place whole, leaves the file
// as it was.
Error openInPlace(int number, const std::string& target, Destination& where, Descriptor file) {
  const std::string real = JoinPath(where.folderPath, where.name);
  Descriptor content(::memfd_create(where.name.c_str(), MFD_CLOEXEC));
  if (!content.isOpen()) return systemError(real);
  Descriptor kept(::fcntl(content.get(), F_DUPFD_CLOEXEC, 0));
  if (!kept.isOpen()) return systemError(real);
  if (Error error = AdoptOutput(number, content.get(), real); error.failed()) return error;
  content.release();
  Staged& staged = stage(target, where);
  staged.file = std::move(file);
  staged.content = std::move(kept);
  return Ok();
}

}  // namespace

Error LocateTarget(const std::string& target, Target& found) {
  found = Target();
  if (target.empty()) return MakeError(kBadFileNameOrNumber);
  Destination where;
  if (Error error = locate(SystemPath(target), where); error.failed()) return error;
  if (where.file.isOpen() && !S_ISREG(where.st.st_mode)) return MakeError(kPathFileAccessError);
  found.path = ProgramName(JoinPath(where.folderPath, where.name));
  found.exists = where.file.isOpen();
  return Ok();
}

Error OpenStaged(int number, const std::string& target) {
  if (target.empty()) return MakeError(kBadFileNameOrNumber);
  // A run that never ended: its file goes, as far as the system lets it.
  RemoveStaged({target});
  Destination where;
  std::string real;
  Descriptor writable;
  // A file replaced between the look and the open (another program renaming
  // its own over it) is looked for again, as a name that changes is.
  for (int lookup = 1;; ++lookup) {
    if (Error error = locate(SystemPath(target), where); error.failed()) return error;
    real = JoinPath(where.folderPath, where.name);
    if (auto fault = faults::Check(faults::Op::Open, real)) return *fault;
    if (!where.file.isOpen()) break;
    // Only a plain file is replaced: a folder, a pipe or a device is
    // refused before anything is written to it.
    if (!S_ISREG(where.st.st_mode)) return MakeError(kPathFileAccessError);
    // A file the user may not write is not replaced either: the same
    // refusal as a direct write, before anything is written. Where the file
    // is written in place, it is written through this very descriptor.
    Found kind = Found::Nothing;
    Error refused;
    writable = Descriptor(OpenPlainFile(where.folder.get(), where.name, real, O_WRONLY, Links::Refuse, kind, refused));
    if (!writable.isOpen()) return refused;
    struct stat found {};
    if (::fstat(writable.get(), &found) != 0) return MakeError(kPathFileAccessError);
    if (sameFile(found, where.st)) break;
    if (lookup == kLookups) return MakeError(kPathFileAccessError);
  }

  const bool exists = where.file.isOpen();
  if (exists && !mayReplace(where.folder.get(), where.st)) {
    return openInPlace(number, target, where, std::move(writable));
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string made = OwnName(where.name, "TMP");
    const std::string path = JoinPath(where.folderPath, made);
    if (auto fault = faults::Check(faults::Op::Open, path)) return *fault;
    // Private while it is written when it replaces a file: it gets that
    // file's protection when it takes its place.
    const int fd = ::openat(where.folder.get(), made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            exists ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return systemError(path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const Error error = systemError(path);
      ::close(fd);
      // Made a moment ago, under a name no one else uses.
      ::unlinkat(where.folder.get(), made.c_str(), 0);
      return error;
    }
    Staged& staged = stage(target, where);
    staged.made = made;
    staged.device = st.st_dev;
    staged.inode = st.st_ino;
    if (exists) staged.earlier = where.st;
    // A number that cannot take the file leaves it to RemoveStaged, as
    // every file of a run that failed.
    if (Error error = AdoptOutput(number, fd, path); error.failed()) {
      ::close(fd);
      return error;
    }
    return Ok();
  }
  return MakeError(kFileAlreadyExists);
}

std::string StagedTarget(const std::string& target) {
  const auto found = stagedFiles().find(target);
  return found == stagedFiles().end() ? std::string() : ProgramName(found->second.target());
}

bool StagedInPlace(const std::string& target) {
  const auto found = stagedFiles().find(target);
  return found != stagedFiles().end() && found->second.inPlace();
}

Placement PlaceStaged(const std::vector<std::string>& targets) {
  Placement placement;
  struct Step {
    size_t target = 0;
    const Staged* staged = nullptr;
    Aside aside;
    bool replaced = false;  // the target holds this run's file
    bool touched = false;   // written in place: its earlier content is gone
  };
  std::vector<Step> steps;
  for (size_t i = 0; i < targets.size() && placement.ok(); ++i) {
    const auto found = stagedFiles().find(targets[i]);
    if (found != stagedFiles().end()) {
      steps.emplace_back().target = i;
      steps.back().staged = &found->second;
    } else {
      placement.error = MakeError(kFileNotFound);
      placement.failed = i;
      steps.clear();
    }
  }
  // Files written in place cannot be put back: they go last, once every
  // other file has taken its place.
  std::stable_partition(steps.begin(), steps.end(), [](const Step& step) { return !step.staged->inPlace(); });
  size_t k = 0;
  for (; k < steps.size(); ++k) {
    Step& step = steps[k];
    const Staged& staged = *step.staged;
    if (staged.inPlace()) {
      if (placement.error = writeInPlace(staged, step.touched); placement.error.failed()) break;
      step.replaced = true;
      continue;
    }
    if (placement.error = ready(staged); placement.error.failed()) break;
    // The last target is never put back: nothing can fail after it.
    const bool last = k + 1 == steps.size();
    if (!last && lexists(staged, staged.name)) {
      if (placement.error = setAside(staged, step.aside); placement.error.failed()) {
        step.aside.name.clear();
        break;
      }
    }
    if (placement.error = moveTo(staged, staged.made, staged.name); placement.error.failed()) break;
    step.replaced = true;
  }

  using Holds = Placement::NotRestored::Holds;
  const auto leftBehind = [&](const Staged& staged, const std::string& entry) {
    placement.leftBehind.push_back(ProgramName(staged.path(entry)));
  };
  if (!placement.ok() && k < steps.size()) {
    placement.failed = steps[k].target;
    for (size_t j = k + 1; j-- > 0;) {
      const Step& step = steps[j];
      const Staged& staged = *step.staged;
      const Aside& aside = step.aside;
      if (step.touched) {
        placement.notRestored.push_back({step.target, step.replaced ? Holds::Overwritten : Holds::Unfinished, {}});
      } else if (!step.replaced && aside.linked) {
        // The target still is the earlier file.
        if (!removeAside(staged, aside)) leftBehind(staged, aside.name);
      } else if (!aside.name.empty()) {
        if (!isAside(staged, aside) || moveTo(staged, aside.name, staged.name).failed()) {
          placement.notRestored.push_back(
              {step.target, step.replaced ? Holds::New : Holds::Nothing, ProgramName(staged.path(aside.name))});
        }
      } else if (step.replaced && !removeOwn(staged, staged.name)) {
        placement.notRestored.push_back({step.target, Holds::New, {}});
      }
    }
    std::sort(placement.notRestored.begin(), placement.notRestored.end(),
              [](const auto& a, const auto& b) { return a.target < b.target; });
  } else if (placement.ok()) {
    for (const Step& step : steps) {
      if (!removeAside(*step.staged, step.aside)) leftBehind(*step.staged, step.aside.name);
    }
  }
  std::set<std::string> folders;
  for (const Step& step : steps) {
    const Staged& staged = *step.staged;
    if (!staged.inPlace() && folders.insert(staged.folderPath).second) SyncFolder(staged.folder.get());
  }
  const std::vector<std::string> staged = RemoveStaged(targets);
  placement.leftBehind.insert(placement.leftBehind.end(), staged.begin(), staged.end());
  return placement;
}

Error KeepProtection(const std::string& earlier, const std::string& replacement) {
  const std::string path = SystemPath(replacement);
  Found found = Found::Nothing;
  Error error;
  const Descriptor fd(OpenPlainFile(path, O_RDONLY, Links::Refuse, found, error));
  if (!fd.isOpen()) return error;
  struct stat made {};
  if (::fstat(fd.get(), &made) != 0) return MakeError(kPathFileAccessError);
  const std::string earlierPath = SystemPath(earlier);
  struct stat was {};
  if (::stat(earlierPath.c_str(), &was) != 0) return errno == ENOENT ? Ok() : systemError(earlierPath);
  if (!S_ISREG(was.st_mode)) return Ok();
  return giveProtection(fd.get(), made, was, path);
}

std::vector<std::string> RemoveStaged(const std::vector<std::string>& targets) {
  std::vector<std::string> left;
  for (const std::string& target : targets) {
    const auto found = stagedFiles().find(target);
    if (found == stagedFiles().end()) continue;
    const Staged& staged = found->second;
    if (!staged.inPlace() && !removeOwn(staged, staged.made)) left.push_back(ProgramName(staged.path(staged.made)));
    stagedFiles().erase(found);
  }
  return left;
}

}  // namespace files
