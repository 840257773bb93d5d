#include "platform/files/FileImage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include "platform/files/Faults.h"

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

Error FileImage::Share(int fd, const std::string& systemPath, std::shared_ptr<FileImage>& image) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return systemError(systemPath);
  Key key{st.st_dev, st.st_ino};
  if (auto it = images().find(key); it != images().end()) {
    if ((image = it->second.lock())) return Ok();
  }

  faults::Loading(systemPath);
  std::shared_ptr<FileImage> loaded(new FileImage(key));
  // Room for one byte more than the size found, so that the end shows
  // without copying, and more when the file grew in between.
  loaded->reserve(static_cast<size_t>(st.st_size) + 1);
  for (;;) {
    if (loaded->size_ == loaded->capacity_) loaded->reserve(2 * loaded->capacity_);
    ssize_t n = ::pread(fd, loaded->data_.get() + loaded->size_, loaded->capacity_ - loaded->size_,
                        static_cast<off_t>(loaded->size_));
    if (n < 0) {
      if (errno == EINTR) continue;
      return systemError(systemPath);
    }
    if (n == 0) break;
    loaded->size_ += static_cast<size_t>(n);
  }
  images()[key] = loaded;
  image = std::move(loaded);
  return Ok();
}

FileImage::~FileImage() { images().erase(key_); }

size_t FileImage::Read(size_t offset, char* buffer, size_t count) const {
  if (offset >= size_) return 0;
  size_t n = std::min(count, size_ - offset);
  std::memcpy(buffer, data_.get() + offset, n);
  return n;
}

Error FileImage::Write(int fd, const std::string& systemPath, size_t offset, const char* data, size_t count) {
  if (holding_ && offset < heldLength_) {
    // The part below the held length goes to memory only.
    const size_t inMemory = std::min(count, heldLength_ - offset);
    take(offset, data, inMemory);
    holdRange(offset, offset + inMemory);
    offset += inMemory;
    data += inMemory;
    count -= inMemory;
  }
  size_t written = 0;
  while (written < count) {
    ssize_t n = ::pwrite(fd, data + written, count - written, static_cast<off_t>(offset + written));
    if (n < 0) {
      if (errno == EINTR) continue;
      Error error = systemError(systemPath);
      take(offset, data, written);
      NoteFailedWrite();
      return error;
    }
    written += static_cast<size_t>(n);
  }
  take(offset, data, written);
  return Ok();
}

void FileImage::Hold() {
  holding_ = true;
  failedWhileHeld_ = false;
  heldLength_ = size_;
  before_ = std::make_unique_for_overwrite<char[]>(size_ > 0 ? size_ : 1);
  if (size_ > 0) std::memcpy(before_.get(), data_.get(), size_);
  held_.clear();
}

void FileImage::holdRange(size_t start, size_t end) {
  if (start >= end) return;
  // Merged with the ranges it touches, so that each byte is written once.
  auto it = held_.upper_bound(start);
  if (it != held_.begin() && std::prev(it)->second >= start) --it;
  while (it != held_.end() && it->first <= end) {
    start = std::min(start, it->first);
    end = std::max(end, it->second);
    it = held_.erase(it);
  }
  held_.emplace(start, end);
}

void FileImage::restoreHeld() {
  for (const auto& [start, end] : held_) std::memcpy(data_.get() + start, before_.get() + start, end - start);
  held_.clear();
}

Error FileImage::WriteHeld(int fd, const std::string& systemPath) {
  holding_ = false;
  Error error;
  while (!held_.empty()) {
    const auto [start, end] = *held_.begin();
    std::optional<Error> fault = faults::Check(faults::Op::Write, systemPath);
    if (fault) {
      error = *fault;
      break;
    }
    size_t written = 0;
    while (written < end - start) {
      ssize_t n =
          ::pwrite(fd, data_.get() + start + written, end - start - written, static_cast<off_t>(start + written));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        break;
      }
      written += static_cast<size_t>(n);
    }
    if (written < end - start) {
      error = systemError(systemPath);
      // What the file took is in memory already; the rest goes back to
      // what the file holds.
      held_.erase(held_.begin());
      held_.emplace(start + written, end);
      break;
    }
    held_.erase(held_.begin());
  }
  restoreHeld();
  before_.reset();
  return error;
}

Error FileImage::Drop(int fd, const std::string& systemPath) {
  holding_ = false;
  restoreHeld();
  before_.reset();
  if (size_ <= heldLength_) return Ok();
  std::optional<Error> fault = faults::Check(faults::Op::Truncate, systemPath);
  if (fault) return *fault;
  if (::ftruncate(fd, static_cast<off_t>(heldLength_)) != 0) return systemError(systemPath);
  size_ = heldLength_;
  return Ok();
}

void FileImage::take(size_t offset, const char* data, size_t count) {
  if (count == 0) return;
  size_t end = offset + count;
  if (end > capacity_) reserve(std::max(end, 2 * capacity_));
  if (offset > size_) std::memset(data_.get() + size_, 0, offset - size_);  // the gap the file system fills
  std::memcpy(data_.get() + offset, data, count);
  size_ = std::max(size_, end);
}

void FileImage::reserve(size_t capacity) {
  if (capacity <= capacity_) return;
  // Left uncleared: only the bytes below size_ are ever read, and those came
  // from the file or from a write.
  auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = capacity;
}

}  // namespace files
