#pragma once
// The bytes of a file open for random or binary access, kept in memory and
// shared by every number the file is open under. Reads copy from memory;
// writes go to the file at once and only then into memory, so that memory
// and file hold the same bytes and a failing write is reported by the write
// that caused it. The program assumes no other program changes the file
// while it is open.
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/Error.h"

namespace files {

class FileImage {
 public:
  // The image of the file open on fd: the one already in memory when the
  // same file is open under another number, else the file read whole. A
  // file longer than `most` bytes, which its format cannot hold, is damaged
  // (kBadFileFormat): it is not read at all when the system gives its
  // length, and never further than one byte past `most`.
  static Error Share(int fd, const std::string& systemPath, size_t most, std::shared_ptr<FileImage>& image);

  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;
  ~FileImage();

  size_t size() const { return data_.size(); }

  // Copies the bytes from offset (fewer at the end, none past it) and
  // answers how many.
  size_t Read(size_t offset, char* buffer, size_t count) const;

  // Writes the bytes at offset through fd, extending the file with zero
  // bytes when offset lies past its end. When the write fails, memory takes
  // only what the file took.
  Error Write(int fd, const std::string& systemPath, size_t offset, const char* data, size_t count);

  // Held writes (a piece of work that must reach the file whole or not at
  // all): from Hold on, a write to the bytes the file holds now goes to
  // memory only, and one past them to the file at once, as ever. So until
  // WriteHeld the file itself keeps every byte it had, and Drop only has to
  // cut off what was added. The bytes the file had stay known until Drop or
  // Release, so that Drop also takes back what WriteHeld wrote.
  void Hold();
  bool Holding() const { return holding_; }
  // Whether a write failed (here or in the layer above, NoteFailedWrite)
  // since Hold.
  bool WriteFailedWhileHeld() const { return failedWhileHeld_; }
  void NoteFailedWrite() { failedWhileHeld_ = holding_ || failedWhileHeld_; }
  // What the file had where the held writes went, by offset.
  std::vector<std::pair<size_t, std::string>> HeldBefore() const;
  // Writes the held bytes to the file, in order, and stops holding. When one
  // fails, the bytes not written go back to what the file holds, so that
  // memory and file agree again; its error is the result.
  Error WriteHeld(int fd, const std::string& systemPath);
  // Puts the file back as it was at Hold: it is cut back to its length at
  // Hold, then the bytes WriteHeld wrote get their earlier ones back, and
  // the file is put on the disk; memory follows, and the earlier bytes are
  // forgotten. When a step fails (the rest is not tried), memory still
  // holds what the file holds.
  Error Drop(int fd, const std::string& systemPath);
  // The earlier bytes forgotten: the work went in.
  void Release();
  // The pieces written at their offsets, then the file cut back to `length`
  // when it is longer and put on the disk; stops at the first failure, with
  // memory as the file.
  Error PutBack(int fd, const std::string& systemPath, size_t length,
                const std::vector<std::pair<size_t, std::string>>& pieces);
  size_t HeldLength() const { return heldLength_; }

 private:
  using Key = std::pair<dev_t, ino_t>;
  explicit FileImage(Key key) : key_(key) {}

  // Memory takes the bytes the file took.
  void take(size_t offset, const char* data, size_t count);

  Key key_;
  std::string data_;

  // Writes through fd at offset; memory takes what the file took.
  Error writeAndTake(int fd, const std::string& systemPath, size_t offset, const char* data, size_t count);
  // Cuts the file back to length when it is longer.
  Error cut(int fd, const std::string& systemPath, size_t length);
  Error syncPutBack(int fd, const std::string& systemPath);

  bool holding_ = false;
  bool failedWhileHeld_ = false;
  size_t heldLength_ = 0;
  std::unique_ptr<char[]> before_;    // the first heldLength_ bytes at Hold, until Drop or Release
  std::map<size_t, size_t> held_;     // ranges written to memory only: start, end
  std::map<size_t, size_t> written_;  // held ranges WriteHeld put in the file
  static void addRange(std::map<size_t, size_t>& ranges, size_t start, size_t end);
  void restoreHeld();
};

}  // namespace files
