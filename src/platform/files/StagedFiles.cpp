#include "platform/files/StagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"

namespace files {

namespace {

// More links in a row than this are a loop, as the system counts them.
constexpr int kMaxLinks = 40;
// Names already taken, by chance, before a free one is found.
constexpr int kNameAttempts = 100;

// The file a run made for one target, known by its identity so that a file
// put in its name by anyone else is never renamed or removed.
struct Staged {
  std::string target;  // the file replaced, as the system names it (system form)
  std::string path;    // the staged file (system form); empty: written in place
  dev_t device = 0;
  ino_t inode = 0;
  std::optional<struct stat> earlier;  // the file replaced, as the run found it; none: a new file
};

std::map<std::string, Staged>& stagedFiles() {
  static std::map<std::string, Staged> all;
  return all;
}

Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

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

 private:
  int fd_;
};

// The folder and the name of an absolute path in the system's form.
std::pair<std::string, std::string> split(const std::string& systemPath) {
  const size_t slash = systemPath.find_last_of('/');
  return {slash == 0 ? "/" : systemPath.substr(0, slash), systemPath.substr(slash + 1)};
}

// Where the system puts what is written to a name: the file it opens, every
// link on the way followed by the system under its own rules (its "..", its
// refusal of a link another user left in a shared folder); or, where there
// is no file yet, the folder the system makes it in and its name there.
struct Destination {
  std::string folder;  // the real path of the folder
  std::string name;
  Descriptor file;  // the file, opened for nothing but knowing it; not open: still to be made
  struct stat st {};
};

Error locate(const std::string& systemPath, Destination& where) {
  auto [folderPath, name] = split(systemPath);
  Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.isOpen()) return systemError(systemPath);
  for (int link = 0; link < kMaxLinks; ++link) {
    if (name.empty()) return MakeError(kPathFileAccessError);
    Descriptor file(::openat(folder.get(), name.c_str(), O_PATH | O_CLOEXEC));
    if (file.isOpen()) {
      const std::string real = RealPath(file.get());
      if (real.empty() || ::fstat(file.get(), &where.st) != 0) return MakeError(kPathFileAccessError);
      std::tie(where.folder, where.name) = split(real);
      where.file = std::move(file);
      return Ok();
    }
    if (errno != ENOENT) return systemError(systemPath);
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return systemError(systemPath);
      where.folder = RealPath(folder.get());
      if (where.folder.empty()) return MakeError(kPathFileAccessError);
      where.name = name;
      return Ok();
    }
    // Made in the meantime: looked at again.
    if (!S_ISLNK(st.st_mode)) continue;
    // A link to a file still to be made, which a write makes where the
    // link leads: the way there is the system's, from the link's folder.
    char to[PATH_MAX];
    const ssize_t n = ::readlinkat(folder.get(), name.c_str(), to, sizeof to);
    if (n < 0) return systemError(systemPath);
    if (static_cast<size_t>(n) == sizeof to) return MakeError(kBadFileNameOrNumber);
    const std::string linked(to, static_cast<size_t>(n));
    const size_t slash = linked.find_last_of('/');
    name = linked.substr(slash + 1);
    if (slash == std::string::npos) continue;
    const std::string way = slash == 0 ? "/" : linked.substr(0, slash);
    Descriptor next(::openat(folder.get(), way.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!next.isOpen()) return systemError(systemPath);
    folder = std::move(next);
  }
  return MakeError(kPathFileAccessError);
}

// A name beside the file that no one else uses: the file's own name, six
// letters or digits drawn at random, and the extension.
std::string ownName(const std::string& name, const char* extension) {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kSigns[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<size_t> pick(0, sizeof kSigns - 2);
  std::string drawn(6, ' ');
  for (char& sign : drawn) sign = kSigns[pick(generator)];
  return name + "." + drawn + "." + extension;
}

bool lexists(const std::string& systemPath) {
  struct stat st {};
  return ::lstat(systemPath.c_str(), &st) == 0;
}

// Whether st is the file this run made: the same file, and still a plain
// file (the number of a removed file may be given to a link made next).
bool isMade(const struct stat& st, const Staged& staged) {
  return S_ISREG(st.st_mode) && st.st_dev == staged.device && st.st_ino == staged.inode;
}

// A rename and a removal that may be made to fail, as every write of the
// layer. A removal writes the folder, not the file: a file whose own writes
// fail is removed all the same, unless the folder's fail too (a disk that
// is gone).
Error moveTo(const std::string& from, const std::string& to) {
  if (auto fault = faults::Check(faults::Op::Write, to)) return *fault;
  if (::rename(from.c_str(), to.c_str()) != 0) return systemError(to);
  return Ok();
}

bool removed(const std::string& systemPath) {
  if (faults::Check(faults::Op::Write, split(systemPath).first)) return false;
  return ::unlink(systemPath.c_str()) == 0;
}

// Removes the file at systemPath when it is still the one this run made.
// False when a file of the run may be left there.
bool removeOwn(const std::string& systemPath, const Staged& staged) {
  struct stat st {};
  if (::lstat(systemPath.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return !isMade(st, staged) || removed(systemPath);
}

// Where an earlier file is kept while its replacement takes its name.
struct Aside {
  std::string path;     // empty: not set aside
  bool linked = false;  // a second name of the file, which still has its own
  struct stat file {};  // the earlier file, so that only it is ever moved back or removed
};

// Keeps the file at systemPath under a free name beside it as well, never
// over a file that is there: a second name where the file system has them,
// so that systemPath never stops naming a file; else the file is renamed.
Error setAside(const std::string& systemPath, Aside& aside) {
  if (::lstat(systemPath.c_str(), &aside.file) != 0) return systemError(systemPath);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    aside.path = ownName(systemPath, "OUD");
    if (auto fault = faults::Check(faults::Op::Write, aside.path)) return *fault;
    if (::link(systemPath.c_str(), aside.path.c_str()) == 0) {
      aside.linked = true;
      return Ok();
    }
    if (errno == EEXIST) continue;
    if (::renameat2(AT_FDCWD, systemPath.c_str(), AT_FDCWD, aside.path.c_str(), RENAME_NOREPLACE) == 0) return Ok();
    if (errno == EEXIST) continue;
    // Nor the exclusive rename: a name that is free now.
    if (errno != EINVAL || lexists(aside.path)) return systemError(systemPath);
    if (::rename(systemPath.c_str(), aside.path.c_str()) == 0) return Ok();
    return systemError(systemPath);
  }
  return MakeError(kFileAlreadyExists);
}

bool isAside(const Aside& aside) {
  struct stat st {};
  return !aside.path.empty() && ::lstat(aside.path.c_str(), &st) == 0 && st.st_dev == aside.file.st_dev &&
         st.st_ino == aside.file.st_ino;
}

// Removes the second name of an earlier file that is back in its place or
// replaced for good. False when it is left there.
bool removeAside(const Aside& aside) { return !isAside(aside) || removed(aside.path); }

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
  const Descriptor fd(::open(staged.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.isOpen()) return systemError(staged.path);
  struct stat made {};
  if (::fstat(fd.get(), &made) != 0 || !isMade(made, staged)) return MakeError(kPathFileAccessError);
  if (staged.earlier) {
    if (Error error = giveProtection(fd.get(), made, *staged.earlier, staged.path); error.failed()) return error;
  }
  return SyncFile(fd.get(), staged.path);
}

Error openInPlace(int number, const std::string& target, const std::string& real) {
  Error error = OpenOutput(number, target);
  if (error.ok()) stagedFiles()[target] = {real, {}, 0, 0, {}};
  return error;
}

// Whether a file may be put in the place of the file st in the folder: the
// folder takes new files, and, when it lets only owners remove their files
// (sticky, as /tmp), the file is the user's or the folder is.
bool mayReplace(const std::string& folder, const struct stat& st) {
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0 || (dir.st_mode & S_ISVTX) == 0) return true;
  const uid_t user = ::geteuid();
  return user == 0 || st.st_uid == user || dir.st_uid == user;
}

}  // namespace

Error OpenStaged(int number, const std::string& target) {
  if (target.empty()) return MakeError(kBadFileNameOrNumber);
  // A run that never ended: its file goes, as far as the system lets it.
  RemoveStaged({target});
  Destination where;
  if (Error error = locate(SystemPath(target), where); error.failed()) return error;
  const std::string real = JoinPath(where.folder, where.name);
  if (auto fault = faults::Check(faults::Op::Open, real)) return *fault;

  const bool exists = where.file.isOpen();
  if (exists) {
    // Only a plain file is replaced: a folder, a pipe or a device is
    // refused before anything is written to it.
    if (!S_ISREG(where.st.st_mode)) return MakeError(kPathFileAccessError);
    // A file the user may not write is not replaced either: the same
    // refusal as a direct write, before anything is written.
    const std::string reopen = "/proc/self/fd/" + std::to_string(where.file.get());
    if (!Descriptor(::open(reopen.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC)).isOpen()) return systemError(real);
    if (!mayReplace(where.folder, where.st)) return openInPlace(number, target, real);
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = JoinPath(where.folder, ownName(where.name, "TMP"));
    if (auto fault = faults::Check(faults::Op::Open, path)) return *fault;
    // Private while it is written when it replaces a file: it gets that
    // file's protection when it takes its place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return systemError(path);
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
      const Error error = systemError(path);
      ::close(fd);
      // Made a moment ago, under a name no one else uses.
      ::unlink(path.c_str());
      return error;
    }
    std::optional<struct stat> earlier;
    if (exists) earlier = where.st;
    stagedFiles()[target] = {real, path, made.st_dev, made.st_ino, earlier};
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

Placement PlaceStaged(const std::vector<std::string>& targets) {
  Placement placement;
  struct Step {
    const Staged* staged = nullptr;
    Aside aside;
    bool replaced = false;
  };
  std::vector<Step> steps(targets.size());
  size_t i = 0;
  for (; i < targets.size(); ++i) {
    const auto found = stagedFiles().find(targets[i]);
    if (found == stagedFiles().end()) {
      placement.error = MakeError(kFileNotFound);
      break;
    }
    Step& step = steps[i];
    step.staged = &found->second;
    if (step.staged->path.empty()) continue;
    if (placement.error = ready(*step.staged); placement.error.failed()) break;
    // The last target is never put back: nothing can fail after it.
    const bool last = i + 1 == targets.size();
    if (!last && lexists(step.staged->target)) {
      if (placement.error = setAside(step.staged->target, step.aside); placement.error.failed()) {
        step.aside.path.clear();
        break;
      }
    }
    if (placement.error = moveTo(step.staged->path, step.staged->target); placement.error.failed()) break;
    step.replaced = true;
  }

  const auto leftBehind = [&](const std::string& systemPath) {
    placement.leftBehind.push_back(ProgramName(systemPath));
  };
  if (!placement.ok()) {
    placement.failed = i;
    for (size_t j = i + 1; j-- > 0;) {
      const Step& step = steps[j];
      if (step.staged == nullptr) continue;
      const std::string& target = step.staged->target;
      const Aside& aside = step.aside;
      if (!step.replaced && aside.linked) {
        // The target still is the earlier file.
        if (!removeAside(aside)) leftBehind(aside.path);
      } else if (!aside.path.empty()) {
        if (!isAside(aside) || moveTo(aside.path, target).failed()) {
          placement.notRestored.insert(placement.notRestored.begin(), {j, step.replaced, ProgramName(aside.path)});
        }
      } else if (step.replaced && !removeOwn(target, *step.staged)) {
        placement.notRestored.insert(placement.notRestored.begin(), {j, true, {}});
      }
    }
  } else {
    for (const Step& step : steps) {
      if (!removeAside(step.aside)) leftBehind(step.aside.path);
    }
  }
  std::set<std::string> folders;
  for (const Step& step : steps) {
    if (step.staged != nullptr && !step.staged->path.empty()) folders.insert(split(step.staged->target).first);
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  const std::vector<std::string> staged = RemoveStaged(targets);
  placement.leftBehind.insert(placement.leftBehind.end(), staged.begin(), staged.end());
  return placement;
}

Error KeepProtection(const std::string& earlier, const std::string& replacement) {
  const std::string path = SystemPath(replacement);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.isOpen()) return systemError(path);
  struct stat made {};
  if (::fstat(fd.get(), &made) != 0 || !S_ISREG(made.st_mode)) return MakeError(kPathFileAccessError);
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
    if (!staged.path.empty() && !removeOwn(staged.path, staged)) left.push_back(ProgramName(staged.path));
    stagedFiles().erase(found);
  }
  return left;
}

}  // namespace files
