/*
 * Each call finds the open file's image and descriptor by its number through detail::ImageOf, and
 * hands the work to that image with the descriptor and system path. A number with no image gives
 * error 52 where holding, putting back or syncing is asked, and false, zero, empty or Ok
 * elsewhere.
 */
#include "platform/files/HeldWrites.h"

#include "platform/files/FileImage.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"

namespace files {

Error HoldWrites(int number) {
  auto open = detail::ImageOf(number);
  if (!open) return MakeError(kBadFileNameOrNumber);
  open->image.Hold();
  return Ok();
}

bool WriteFailedWhileHeld(int number) {
  auto open = detail::ImageOf(number);
  return open && open->image.WriteFailedWhileHeld();
}

long HeldLength(int number) {
  auto open = detail::ImageOf(number);
  return open ? static_cast<long>(open->image.HeldLength()) : 0;
}

std::vector<Piece> HeldBefore(int number) {
  auto open = detail::ImageOf(number);
  return open ? open->image.HeldBefore() : std::vector<Piece>{};
}

Error WriteHeld(int number) {
  auto open = detail::ImageOf(number);
  // Not holding leaves nothing to write, so this is Ok and not an error.
  if (!open || !open->image.Holding()) return Ok();
  return open->image.WriteHeld(open->fd, open->systemPath);
}

Error DropHeld(int number) {
  auto open = detail::ImageOf(number);
  if (!open) return Ok();
  return open->image.Drop(open->fd, open->systemPath);
}

void ReleaseHeld(int number) {
  if (auto open = detail::ImageOf(number)) open->image.Release();
}

Error PutBack(int number, long length, const std::vector<Piece>& pieces) {
  auto open = detail::ImageOf(number);
  // A negative length is refused before the cast to size_t would make it huge.
  if (!open || length < 0) return MakeError(kBadFileNameOrNumber);
  return open->image.PutBack(open->fd, open->systemPath, static_cast<size_t>(length), pieces);
}

Error Sync(int number) {
  auto open = detail::ImageOf(number);
  if (!open) return MakeError(kBadFileNameOrNumber);
  return SyncFile(open->fd, open->systemPath);
}

std::string BytesAt(int number, size_t offset, size_t count) {
  auto open = detail::ImageOf(number);
  if (!open) return {};
  std::string bytes(count, '\0');
  // Read answers how many bytes it gave, fewer at the file's end: 10 asked at offset 95 of a
  // 100-byte file leave 5.
  bytes.resize(open->image.Read(offset, bytes.data(), count));
  return bytes;
}

}  // namespace files
