#include "platform/files/StagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"

namespace files {

namespace {

// More links in a row than this are a loop.
constexpr int kMaxLinks = 40;
// Names already taken, by chance, before a free one is found.
constexpr int kNameAttempts = 100;

// The file a run made for one target, known by its identity so that a file
// put in its name by anyone else is never renamed or removed.
struct Staged {
  std::string target;  // the file replaced, every link followed (system form)
  std::string path;    // the staged file (system form); empty: written in place
  dev_t device = 0;
  ino_t inode = 0;
};

std::map<std::string, Staged>& stagedFiles() {
  static std::map<std::string, Staged> all;
  return all;
}

Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

std::string directoryOf(const std::string& systemPath) {
  const size_t slash = systemPath.find_last_of('/');
  return slash == 0 ? "/" : systemPath.substr(0, slash);
}

// The file a name stands for: every link at its end followed, also to a file
// that does not exist yet.
Error followLinks(std::string& systemPath) {
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(systemPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return Ok();
    char to[PATH_MAX];
    const ssize_t n = ::readlink(systemPath.c_str(), to, sizeof to);
    if (n < 0) return systemError(systemPath);
    const std::string linked(to, static_cast<size_t>(n));
    systemPath = linked.front() == '/' ? linked : directoryOf(systemPath) + "/" + linked;
  }
  return MakeError(kPathFileAccessError);
}

// A name beside the file that no one else uses: the file's own name, six
// letters or digits drawn at random, and the extension.
std::string ownName(const std::string& systemPath, const char* extension) {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kSigns[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<size_t> pick(0, sizeof kSigns - 2);
  std::string drawn(6, ' ');
  for (char& sign : drawn) sign = kSigns[pick(generator)];
  return systemPath + "." + drawn + "." + extension;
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

// Removes the file at systemPath when it is still the one this run made.
bool removeOwn(const std::string& systemPath, const Staged& staged) {
  struct stat st {};
  return ::lstat(systemPath.c_str(), &st) == 0 && isMade(st, staged) && ::unlink(systemPath.c_str()) == 0;
}

// A rename that may be made to fail, as every write of the layer.
Error moveTo(const std::string& from, const std::string& to) {
  if (auto fault = faults::Check(faults::Op::Write, to)) return *fault;
  if (::rename(from.c_str(), to.c_str()) != 0) return systemError(to);
  return Ok();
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

// Gives the file open on fd the earlier file's permission bits, owner and
// group (the owner only where the system allows); nothing when there is no
// earlier file. check: whether the file on fd may be changed.
Error copyProtection(const std::string& earlierPath, const std::string& path,
                     const std::function<bool(const struct stat&)>& check) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return systemError(path);
  Error error = Ok();
  struct stat made {};
  struct stat earlier {};
  if (::fstat(fd, &made) != 0 || !check(made)) {
    error = MakeError(kPathFileAccessError);
  } else if (::stat(earlierPath.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) {
    if ((made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) &&
        ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) {
      [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid);
    }
    if (::fchmod(fd, earlier.st_mode & 07777) != 0) error = systemError(path);
  }
  ::close(fd);
  return error;
}

// The same for a staged file, after making sure it is still the file this
// run made.
Error keepProtection(const Staged& staged) {
  return copyProtection(staged.target, staged.path, [&](const struct stat& st) { return isMade(st, staged); });
}

Error openInPlace(int number, const std::string& target, const std::string& systemPath) {
  Error error = OpenOutput(number, ProgramName(systemPath));
  if (error.ok()) stagedFiles()[target] = {systemPath, {}, 0, 0};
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
  RemoveStaged({target});
  std::string file = SystemPath(target);
  if (Error error = followLinks(file); error.failed()) return error;
  if (auto fault = faults::Check(faults::Op::Open, file)) return *fault;

  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) return MakeError(kPathFileAccessError);
    // A device or a pipe takes the output as it comes.
    if (!S_ISREG(st.st_mode)) return openInPlace(number, target, file);
    // A file the user may not write is not replaced either: the same refusal
    // as a direct write, before anything is written.
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemError(file);
    ::close(fd);
    if (!mayReplace(directoryOf(file), st)) return openInPlace(number, target, file);
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = ownName(file, "TMP");
    // Private while it is written when it replaces a file: it gets that
    // file's permissions when it takes its place.
    const Error error = OpenNewOutput(number, ProgramName(path), exists ? 0600 : 0666);
    if (error.number == kFileAlreadyExists) continue;
    if (error.failed()) return error;
    struct stat made {};
    ::lstat(path.c_str(), &made);
    stagedFiles()[target] = {file, path, made.st_dev, made.st_ino};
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
    if (placement.error = keepProtection(*step.staged); placement.error.failed()) break;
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

  if (!placement.ok()) {
    placement.failed = i;
    for (size_t j = i + 1; j-- > 0;) {
      const Step& step = steps[j];
      if (step.staged == nullptr) continue;
      const std::string& target = step.staged->target;
      const Aside& aside = step.aside;
      if (!step.replaced && aside.linked) {
        // The target still is the earlier file.
        if (isAside(aside)) ::unlink(aside.path.c_str());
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
      if (isAside(step.aside)) ::unlink(step.aside.path.c_str());
    }
  }
  RemoveStaged(targets);
  return placement;
}

Error KeepProtection(const std::string& earlier, const std::string& replacement) {
  return copyProtection(SystemPath(earlier), SystemPath(replacement),
                        [](const struct stat& st) { return S_ISREG(st.st_mode); });
}

void RemoveStaged(const std::vector<std::string>& targets) {
  for (const std::string& target : targets) {
    const auto found = stagedFiles().find(target);
    if (found == stagedFiles().end()) continue;
    const Staged& staged = found->second;
    if (!staged.path.empty()) removeOwn(staged.path, staged);
    stagedFiles().erase(found);
  }
}

}  // namespace files
