#pragma once
// A piece of work on files open for random or binary access that must
// reach them whole or not at all. While writes are held on a file, a write
// to the bytes it held when holding began goes to memory only, and one past
// them to the file at once: the file itself keeps every byte it had until
// WriteHeld, and DropHeld only has to cut off what was added, which a full
// disk still allows. Until ReleaseHeld, DropHeld also takes back what
// WriteHeld wrote.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/Error.h"
#include "platform/files/FileSystem.h"

namespace files {

// Bytes of a file at their offset (from 0).
using Piece = std::pair<size_t, std::string>;

// Error 52 when the number is not open for random or binary access.
Error HoldWrites(int number);
// Whether a write to the file failed since HoldWrites.
bool WriteFailedWhileHeld(int number);
// The file's length in bytes when holding began.
long HeldLength(int number);
// What the file held, when holding began, where the held writes went.
std::vector<Piece> HeldBefore(int number);
// The held bytes written to the file, in order; holding stops. After a
// failure (its error) the bytes not written are what the file holds again.
Error WriteHeld(int number);
// The file put back as it was when holding began: cut back to its length,
// then what WriteHeld wrote gets its earlier bytes back, and the file is put
// on the disk, which needs no room on it (a full disk allows it, as it
// allows a cut); the held bytes are forgotten. When a step fails (its
// error; the rest is not tried), memory holds what the file holds.
Error DropHeld(int number);
// The file's earlier bytes forgotten: the work went in.
void ReleaseHeld(int number);

// Puts back what a file held: the pieces written at their offsets, then the
// file cut back to `length` when it is longer, and put on the disk. Stops at
// the first failure.
Error PutBack(int number, long length, const std::vector<Piece>& pieces);
// The file's bytes put on the disk (what was added may need room there
// yet: a write).
Error Sync(int number);

// What a note of such a piece of work checks a file against: its bytes from
// an offset (fewer at its end) as the program sees them, held bytes
// included.
std::string BytesAt(int number, size_t offset, size_t count);

}  // namespace files
