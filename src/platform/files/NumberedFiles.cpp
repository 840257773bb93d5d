#include "platform/files/NumberedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "platform/files/Faults.h"
#include "platform/files/FileImage.h"
#include "platform/files/FileSystem.h"
#include "platform/files/PlainFile.h"

namespace files {

namespace {

enum class Mode { Random, Input, Output, Binary };

struct OpenFile {
  Mode mode;
  int fd = -1;
  std::string systemPath;
  int recordLength = 0;
  std::string content;               // input: the whole file; output: bytes not yet written
  size_t position = 0;               // input: next byte to read
  std::shared_ptr<FileImage> image;  // random and binary: the file's bytes
};

constexpr size_t kOutputBuffer = 64 * 1024;

// A scratch file holds family data, often in a temporary folder that other
// users share.
constexpr mode_t kOwnerOnly = 0600;

// Set up before any code runs, so that a look-up needs no guard: every
// record read passes here.
constinit std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> openFiles;

std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1>& table() { return openFiles; }

Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

bool validNumber(int number) { return number >= 1 && number <= kMaxFileNumber; }

bool validRecord(long record) { return record >= 1 && record <= kMaxRecords; }

// The bytes of a random-access file whose records all have numbers.
size_t mostRecords(int recordLength) { return static_cast<size_t>(kMaxRecords) * static_cast<size_t>(recordLength); }

OpenFile* find(int number) { return validNumber(number) ? table()[number].get() : nullptr; }

Error takeNumber(int number) {
  if (!validNumber(number)) return MakeError(kBadFileNameOrNumber);
  if (table()[number]) return MakeError(kFileAlreadyOpen);
  return Ok();
}

// With `lock`, the file is locked (FileLock.h) before a byte of it is read:
// another program's lock leaves the number closed. Of an input file at most
// `most` bytes are read; a random or binary file longer than `most` is
// refused. A file made here gets `permissions` less the umask.
Error open(int number, const std::string& path, Mode mode, int flags, int recordLength, size_t most,
           LockResult* lock = nullptr, mode_t permissions = 0666) {
  if (Error error = takeNumber(number); error.failed()) return error;
  if (path.empty()) return MakeError(kBadFileNameOrNumber);
  std::string sys = SystemPath(path);
  if (auto fault = faults::Check(faults::Op::Open, sys)) return *fault;

  int fd = -1;
  if (mode == Mode::Output) {
    fd = ::open(sys.c_str(), flags | O_CLOEXEC, permissions);
    if (fd < 0) return systemError(sys);
  } else {
    // A file that is read is a plain file: a device may never end, and a
    // pipe may never answer.
    Found found = Found::Nothing;
    Error error;
    fd = OpenPlainFile(sys, flags, Links::Follow, found, error, permissions);
    // Random and binary files fall back to read-only access, as the runtime
    // did when no access was named.
    if (fd < 0 && error.number == kPermissionDenied && mode != Mode::Input) {
      fd = OpenPlainFile(sys, O_RDONLY, Links::Follow, found, error);
    }
    if (fd < 0) return error;
  }
  if (lock && (*lock = LockDescriptor(fd)) == LockResult::InUse) {
    ::close(fd);
    return MakeError(kPermissionDenied);
  }

  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  file->fd = fd;
  file->systemPath = sys;
  file->recordLength = recordLength;
  Error error;
  if (mode == Mode::Input) {
    error = ReadAtMost(fd, sys, most, file->content);
  } else if (mode != Mode::Output) {
    error = FileImage::Share(fd, sys, most, file->image);
  }
  if (error.failed()) {
    ::close(fd);
    return error;
  }
  table()[number] = std::move(file);
  return Ok();
}

// A write to a random or binary file; a failure, also an injected one, is
// noted on the image for the work whose writes it holds.
Error writeImage(OpenFile& file, size_t offset, const char* data, size_t count) {
  Error error;
  if (auto fault = faults::Check(faults::Op::Write, file.systemPath)) {
    error = *fault;
  } else {
    error = file.image->Write(file.fd, file.systemPath, offset, data, count);
  }
  if (error.failed()) file.image->NoteFailedWrite();
  return error;
}

Error flush(OpenFile& file) {
  if (file.mode != Mode::Output || file.content.empty()) return Ok();
  Error error = WriteAll(file.fd, file.systemPath, kAtPosition, file.content.data(), file.content.size());
  file.content.clear();
  return error;
}

}  // namespace

int FreeFile() {
  for (int number = 1; number <= kMaxFileNumber; ++number) {
    if (!table()[number]) return number;
  }
  return 0;
}

Error OpenRandom(int number, const std::string& path, int recordLength) {
  if (recordLength < 1) return MakeError(kBadFileNameOrNumber);
  return open(number, path, Mode::Random, O_RDWR | O_CREAT, recordLength, mostRecords(recordLength));
}

Error OpenRandomLocked(int number, const std::string& path, int recordLength, LockResult& lock) {
  lock = LockResult::Unsupported;
  if (recordLength < 1) return MakeError(kBadFileNameOrNumber);
  return open(number, path, Mode::Random, O_RDWR | O_CREAT, recordLength, mostRecords(recordLength), &lock);
}

Error OpenInput(int number, const std::string& path, size_t most) {
  return open(number, path, Mode::Input, O_RDONLY, 0, most);
}

Error OpenOutput(int number, const std::string& path) {
  return open(number, path, Mode::Output, O_WRONLY | O_CREAT | O_TRUNC, 0, kWholeFile);
}

Error OpenFixedScratch(int number, const std::string& path) {
  if (Error error = takeNumber(number); error.failed()) return error;
  if (path.empty()) return MakeError(kBadFileNameOrNumber);
  const std::string sys = SystemPath(path);
  // A folder under the name is no leftover: it is refused by the open.
  struct stat st {};
  if (::lstat(sys.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(sys.c_str()) != 0 && errno != ENOENT) {
    return systemError(sys);
  }
  return open(number, path, Mode::Output, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0, kWholeFile, nullptr, kOwnerOnly);
}

Error OpenUniqueScratch(int number, const std::string& stem, std::string& made) {
  constexpr int kNameAttempts = 16;
  Error error;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    made = OwnName(stem, "TMP");
    error =
        open(number, made, Mode::Output, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0, kWholeFile, nullptr, kOwnerOnly);
    struct stat st {};
    if (error.ok() || ::lstat(SystemPath(made).c_str(), &st) != 0) return error;
  }
  return error;
}

Error AdoptOutput(int number, int fd, const std::string& systemPath) {
  if (Error error = takeNumber(number); error.failed()) return error;
  auto file = std::make_unique<OpenFile>();
  file->mode = Mode::Output;
  file->fd = fd;
  file->systemPath = systemPath;
  table()[number] = std::move(file);
  return Ok();
}

Error OpenAppend(int number, const std::string& path) {
  return open(number, path, Mode::Output, O_WRONLY | O_CREAT | O_APPEND, 0, kWholeFile);
}

// Binary files have no format of their own to bound them.
Error OpenBinary(int number, const std::string& path) {
  return open(number, path, Mode::Binary, O_RDWR | O_CREAT, 0, kWholeFile);
}

Error Close(int number) {
  OpenFile* file = find(number);
  if (!file) return Ok();
  Error error = flush(*file);
  if (::close(file->fd) != 0 && error.ok()) error = systemError(file->systemPath);
  table()[number].reset();  // the last number of a file drops its image
  return error;
}

void CloseAll() {
  for (int number = 1; number <= kMaxFileNumber; ++number) Close(number);
}

bool IsOpen(int number) { return find(number) != nullptr; }

std::string PathOf(int number) {
  OpenFile* file = find(number);
  return file ? file->systemPath : std::string();
}

std::optional<FileIdentity> IdentityOf(int number) {
  OpenFile* file = find(number);
  struct stat st {};
  if (!file || !file->image || ::fstat(file->fd, &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

Error Get(int number, long record, char* buffer) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Random) return MakeError(kBadFileMode);
  if (!validRecord(record)) return MakeError(kBadRecordNumber);
  if (auto fault = faults::Check(faults::Op::Read, file->systemPath)) return *fault;
  size_t length = static_cast<size_t>(file->recordLength);
  file->image->Read(static_cast<size_t>(record - 1) * length, buffer, length);
  return Ok();
}

Error Put(int number, long record, const char* buffer) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Random) return MakeError(kBadFileMode);
  if (!validRecord(record)) return MakeError(kBadRecordNumber);
  size_t length = static_cast<size_t>(file->recordLength);
  return writeImage(*file, static_cast<size_t>(record - 1) * length, buffer, length);
}

namespace {

// One write: the text and its ending (none, or CR LF for a line).
Error print(int number, std::string_view text, std::string_view ending) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Output) return MakeError(kBadFileMode);
  if (auto fault = faults::Check(faults::Op::Write, file->systemPath)) return *fault;
  file->content.append(text).append(ending);
  if (file->content.size() >= kOutputBuffer) return flush(*file);
  return Ok();
}

}  // namespace

Error Print(int number, std::string_view text) { return print(number, text, {}); }

Error PrintLine(int number, std::string_view text) { return print(number, text, "\r\n"); }

Error LineInput(int number, std::string& line) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Input) return MakeError(kBadFileMode);
  if (file->position >= file->content.size()) return MakeError(kInputPastEnd);
  if (auto fault = faults::Check(faults::Op::Read, file->systemPath)) return *fault;
  const std::string& content = file->content;
  size_t end = content.find_first_of("\r\n", file->position);
  if (end == std::string::npos) end = content.size();
  line = content.substr(file->position, end - file->position);
  if (end < content.size() && content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') {
    file->position = end + 2;
  } else {
    file->position = end + 1;
  }
  return Ok();
}

Error InputBytes(int number, size_t count, std::string& bytes) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Input) return MakeError(kBadFileMode);
  if (file->position >= file->content.size()) return MakeError(kInputPastEnd);
  if (auto fault = faults::Check(faults::Op::Read, file->systemPath)) return *fault;
  bytes = file->content.substr(file->position, count);
  file->position += bytes.size();
  return Ok();
}

bool Eof(int number) {
  OpenFile* file = find(number);
  if (!file) return true;
  if (file->mode == Mode::Input) return file->position >= file->content.size();
  return true;
}

long Lof(int number) {
  OpenFile* file = find(number);
  if (!file) return 0;
  if (file->mode == Mode::Input) return static_cast<long>(file->content.size());
  if (file->image) return static_cast<long>(file->image->size());
  struct stat st {};
  long size = ::fstat(file->fd, &st) == 0 ? static_cast<long>(st.st_size) : 0;
  if (file->mode == Mode::Output) size += static_cast<long>(file->content.size());
  return size;
}

Error GetBytes(int number, long position, size_t count, std::string& bytes) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Binary) return MakeError(kBadFileMode);
  if (position < 1) return MakeError(kBadRecordNumber);
  if (auto fault = faults::Check(faults::Op::Read, file->systemPath)) return *fault;
  bytes.resize(count);
  bytes.resize(file->image->Read(static_cast<size_t>(position - 1), bytes.data(), count));
  return Ok();
}

Error PutBytes(int number, long position, std::string_view bytes) {
  OpenFile* file = find(number);
  if (!file) return MakeError(kBadFileNameOrNumber);
  if (file->mode != Mode::Binary) return MakeError(kBadFileMode);
  if (position < 1) return MakeError(kBadRecordNumber);
  return writeImage(*file, static_cast<size_t>(position - 1), bytes.data(), bytes.size());
}

namespace detail {

std::optional<OpenImage> ImageOf(int number) {
  OpenFile* file = find(number);
  if (!file || !file->image) return std::nullopt;
  return OpenImage{file->fd, file->systemPath, *file->image};
}

}  // namespace detail

}  // namespace files
