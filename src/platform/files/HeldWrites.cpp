#include "platform/files/HeldWrites.h"

#include "platform/files/FileImage.h"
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

Error WriteHeld(int number) {
  auto open = detail::ImageOf(number);
  if (!open || !open->image.Holding()) return Ok();
  return open->image.WriteHeld(open->fd, open->systemPath);
}

Error DropHeld(int number) {
  auto open = detail::ImageOf(number);
  if (!open || !open->image.Holding()) return Ok();
  return open->image.Drop(open->fd, open->systemPath);
}

}  // namespace files
