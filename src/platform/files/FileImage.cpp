#include "platform/files/FileImage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include "platform/files/Faults.h"
#include "platform/files/PlainFile.h"

namespace files {

namespace {

// The files open now, by device and inode, so that two spellings of one
// path, or a file renamed while open, still share one image. Never
// destroyed: a file still open when the program ends drops its image after
// the static objects of this file are gone, and must still find its entry.
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<FileImage>>& images() {
  static auto* open = new std::map<std::pair<dev_t, ino_t>, std::weak_ptr<FileImage>>;
  return *open;
}

Error systemError(const std::string& systemPath) { return MakeError(NumberOfSystemError(errno, systemPath)); }

}  // namespace

Error FileImage::Share(int fd, const std::string& systemPath, size_t most, std::shared_ptr<FileImage>& image) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return systemError(systemPath);
  // No file reaches past the system's offsets, so one byte more than the
  // most is always a size.
  most = std::min(most, static_cast<size_t>(std::numeric_limits<off_t>::max() - 1));
  Key key{st.st_dev, st.st_ino};
  if (auto it = images().find(key); it != images().end()) {
    if (std::shared_ptr<FileImage> shared = it->second.lock()) {
      if (shared->size() > most) return MakeError(kBadFileFormat);
      image = std::move(shared);
      return Ok();
    }
  }
  if (static_cast<size_t>(st.st_size) > most) return MakeError(kBadFileFormat);

  faults::Loading(systemPath);
  std::shared_ptr<FileImage> loaded(new FileImage(key));
  // Up to the byte that tells a file grown longer than the most meanwhile.
  if (Error error = ReadAtMost(fd, systemPath, most + 1, loaded->data_); error.failed()) return error;
  if (loaded->data_.size() > most) return MakeError(kBadFileFormat);
  images()[key] = loaded;
  image = std::move(loaded);
  return Ok();
}

FileImage::~FileImage() { images().erase(key_); }

size_t FileImage::Read(size_t offset, char* buffer, size_t count) const {
  if (offset >= data_.size()) return 0;
  size_t n = std::min(count, data_.size() - offset);
  std::memcpy(buffer, data_.data() + offset, n);
  return n;
}

Error FileImage::Write(int fd, const std::string& systemPath, size_t offset, const char* data, size_t count) {
  if (holding_ && offset < heldLength_) {
    // The part below the held length goes to memory only.
    const size_t inMemory = std::min(count, heldLength_ - offset);
    take(offset, data, inMemory);
    addRange(held_, offset, offset + inMemory);
    offset += inMemory;
    data += inMemory;
    count -= inMemory;
  }
  Error error = writeAndTake(fd, systemPath, offset, data, count);
  if (error.failed()) NoteFailedWrite();
  return error;
}

Error FileImage::writeAndTake(int fd, const std::string& systemPath, size_t offset, const char* data, size_t count) {
  size_t written = 0;
  Error error = WriteAll(fd, systemPath, static_cast<off_t>(offset), data, count, &written);
  take(offset, data, written);
  return error;
}

Error FileImage::cut(int fd, const std::string& systemPath, size_t length) {
  if (data_.size() <= length) return Ok();
  if (std::optional<Error> fault = faults::Check(faults::Op::Truncate, systemPath)) return *fault;
  if (::ftruncate(fd, static_cast<off_t>(length)) != 0) return systemError(systemPath);
  data_.resize(length);
  return Ok();
}

// A file cut back, its earlier bytes in their place, needs no room on the
// disk to be put there: as a cut, a full disk allows it.
Error FileImage::syncPutBack(int fd, const std::string& systemPath) {
  if (std::optional<Error> fault = faults::Check(faults::Op::Truncate, systemPath)) return *fault;
  if (::fsync(fd) != 0) return systemError(systemPath);
  return Ok();
}

void FileImage::Hold() {
  holding_ = true;
  failedWhileHeld_ = false;
  heldLength_ = data_.size();
  before_ = std::make_unique_for_overwrite<char[]>(heldLength_ > 0 ? heldLength_ : 1);
  if (heldLength_ > 0) std::memcpy(before_.get(), data_.data(), heldLength_);
  held_.clear();
  written_.clear();
}

void FileImage::addRange(std::map<size_t, size_t>& ranges, size_t start, size_t end) {
  if (start >= end) return;
  // Merged with the ranges it touches, so that each byte is written once.
  auto it = ranges.upper_bound(start);
  if (it != ranges.begin() && std::prev(it)->second >= start) --it;
  while (it != ranges.end() && it->first <= end) {
    start = std::min(start, it->first);
    end = std::max(end, it->second);
    it = ranges.erase(it);
  }
  ranges.emplace(start, end);
}

void FileImage::restoreHeld() {
  for (const auto& [start, end] : held_) std::memcpy(data_.data() + start, before_.get() + start, end - start);
  held_.clear();
}

std::vector<std::pair<size_t, std::string>> FileImage::HeldBefore() const {
  std::map<size_t, size_t> all = held_;
  for (const auto& [start, end] : written_) addRange(all, start, end);
  std::vector<std::pair<size_t, std::string>> pieces;
  for (const auto& [start, end] : all) pieces.emplace_back(start, std::string(before_.get() + start, end - start));
  return pieces;
}

Error FileImage::WriteHeld(int fd, const std::string& systemPath) {
  holding_ = false;
  Error error;
  while (!held_.empty()) {
    const auto [start, end] = *held_.begin();
    if (std::optional<Error> fault = faults::Check(faults::Op::Write, systemPath)) {
      error = *fault;
      break;
    }
    size_t written = 0;
    error = WriteAll(fd, systemPath, static_cast<off_t>(start), data_.data() + start, end - start, &written);
    held_.erase(held_.begin());
    addRange(written_, start, start + written);
    if (error.failed()) {
      // What the file took is in memory already; the rest goes back to
      // what the file holds.
      held_.emplace(start + written, end);
      break;
    }
  }
  restoreHeld();
  return error;
}

Error FileImage::Drop(int fd, const std::string& systemPath) {
  holding_ = false;
  if (!before_) return Ok();
  restoreHeld();
  // Cut first: a file that cannot be cut keeps what was added, and its
  // counters then count it.
  Error error = cut(fd, systemPath, heldLength_);
  for (auto it = written_.begin(); it != written_.end() && error.ok(); ++it) {
    const auto [start, end] = *it;
    if (std::optional<Error> fault = faults::Check(faults::Op::Write, systemPath)) {
      error = *fault;
    } else {
      error = writeAndTake(fd, systemPath, start, before_.get() + start, end - start);
    }
  }
  if (error.ok()) error = syncPutBack(fd, systemPath);
  Release();
  return error;
}

void FileImage::Release() {
  holding_ = false;
  before_.reset();
  held_.clear();
  written_.clear();
}

Error FileImage::PutBack(int fd, const std::string& systemPath, size_t length,
                         const std::vector<std::pair<size_t, std::string>>& pieces) {
  for (const auto& [offset, bytes] : pieces) {
    if (std::optional<Error> fault = faults::Check(faults::Op::Write, systemPath)) return *fault;
    if (Error error = writeAndTake(fd, systemPath, offset, bytes.data(), bytes.size()); error.failed()) return error;
  }
  if (Error error = cut(fd, systemPath, length); error.failed()) return error;
  return syncPutBack(fd, systemPath);
}

void FileImage::take(size_t offset, const char* data, size_t count) {
  if (count == 0) return;
  // A gap before offset holds the zero bytes the file system fills it with.
  if (offset + count > data_.size()) data_.resize(offset + count);
  std::memcpy(data_.data() + offset, data, count);
}

}  // namespace files
