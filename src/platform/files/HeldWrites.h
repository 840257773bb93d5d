#pragma once
// A piece of work on files open for random or binary access that must
// reach them whole or not at all. While writes are held on a file, a write
// to the bytes it held when holding began goes to memory only, and one past
// them to the file at once: the file itself keeps every byte it had until
// WriteHeld, and DropHeld only has to cut off what was added, which a full
// disk still allows.
#include "platform/files/Error.h"

namespace files {

// Error 52 when the number is not open for random or binary access.
Error HoldWrites(int number);
// Whether a write to the file failed since HoldWrites.
bool WriteFailedWhileHeld(int number);
// The file's length in bytes when holding began.
long HeldLength(int number);
// The held bytes written to the file, in order; holding stops. After a
// failure (its error) the bytes not written are what the file holds again.
Error WriteHeld(int number);
// The file cut back to its length when holding began and the held bytes
// forgotten; holding stops. When the cut fails (its error), memory holds
// what the file holds: its earlier bytes and what was added after them.
Error DropHeld(int number);

}  // namespace files
