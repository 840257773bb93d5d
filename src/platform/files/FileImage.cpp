#include "platform/files/FileImage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace files {

namespace {

// The files open now, by device and inode, so that two spellings of one
// path, or a file renamed while open, still share one image.
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<FileImage>>& images() {
  static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<FileImage>> open;
  return open;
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

  std::shared_ptr<FileImage> loaded(new FileImage(key));
  loaded->bytes_.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  for (;;) {
    if (got == loaded->bytes_.size()) loaded->bytes_.resize(got + 65536);  // grown since the fstat
    ssize_t n = ::pread(fd, loaded->bytes_.data() + got, loaded->bytes_.size() - got, static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return systemError(systemPath);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  loaded->bytes_.resize(got);
  images()[key] = loaded;
  image = std::move(loaded);
  return Ok();
}

FileImage::~FileImage() { images().erase(key_); }

size_t FileImage::Read(size_t offset, char* buffer, size_t count) const {
  if (offset >= bytes_.size()) return 0;
  size_t n = std::min(count, bytes_.size() - offset);
  std::memcpy(buffer, bytes_.data() + offset, n);
  return n;
}

Error FileImage::Write(int fd, const std::string& systemPath, size_t offset, const char* data, size_t count) {
  size_t written = 0;
  while (written < count) {
    ssize_t n = ::pwrite(fd, data + written, count - written, static_cast<off_t>(offset + written));
    if (n < 0) {
      if (errno == EINTR) continue;
      Error error = systemError(systemPath);
      take(offset, data, written);
      return error;
    }
    written += static_cast<size_t>(n);
  }
  take(offset, data, written);
  return Ok();
}

void FileImage::take(size_t offset, const char* data, size_t count) {
  if (count == 0) return;
  if (bytes_.size() < offset + count) bytes_.resize(offset + count, '\0');
  std::memcpy(bytes_.data() + offset, data, count);
}

}  // namespace files
