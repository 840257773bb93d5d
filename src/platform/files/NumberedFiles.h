#pragma once
// Files opened on numbers, as the original runtime offered them: random access
// with a fixed record length, sequential input, output and append, and binary
// byte access. Every operation answers an Error (number 0 when it went well).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Error.h"
#include "platform/files/FileLock.h"
#include "platform/files/FileSystem.h"

namespace files {

inline constexpr int kMaxFileNumber = 511;

// The lowest file number not in use (0 when all are taken).
int FreeFile();

// A random-access file holds at most this many records: record numbers are
// 16-bit, as in every record file.
inline constexpr int kMaxRecords = 32767;

// Random access for reading and writing; a missing file is created. Only a
// plain file is opened: anything else under the name (a device, a pipe) is
// refused (error 75) without waiting on it. A file longer than kMaxRecords
// records is damaged (error 321): it is refused before more of it is read
// than those records and one byte.
Error OpenRandom(int number, const std::string& path, int recordLength);
// The same, with the file locked for this program before a byte of it is
// read, so that nothing is read that another program is still changing:
// exclusively when it is open for writing, shared when it could only be
// opened for reading. `lock` says how it went; another program's lock
// (InUse) leaves the number closed, with error 70.
Error OpenRandomLocked(int number, const std::string& path, int recordLength, LockResult& lock);
// Sequential input; the file must exist. A format that uses no more than
// its first `most` bytes reads no further, however long the file is: the
// rest is as if not there.
inline constexpr size_t kWholeFile = SIZE_MAX;
Error OpenInput(int number, const std::string& path, size_t most = kWholeFile);
// Sequential output; the file is created or emptied.
Error OpenOutput(int number, const std::string& path);
// Sequential output on a file of the program's own that is made anew under a
// fixed name (a note to be renamed later, a report's temporary file):
// whatever the name holds (a file a crash left, a link) is removed first,
// never written through, and the file is made where no name is. It is
// readable by its owner only: the temporary folder may be shared.
Error OpenFixedScratch(int number, const std::string& path);
// The same under a unique name, where copies of the program make such files
// beside each other (the copy that becomes the settings file's backup):
// `stem`, six letters or digits drawn at random, ".TMP", given back in
// `made`; a name that is taken, by a link too, is never written through.
Error OpenUniqueScratch(int number, const std::string& stem, std::string& made);
// Sequential output on fd, a file the caller opened for writing, which the
// layer owns from now on; systemPath (the system's form) names it in errors.
// A number that cannot take it leaves fd to the caller.
Error AdoptOutput(int number, int fd, const std::string& systemPath);
// Sequential output at the end; a missing file is created.
Error OpenAppend(int number, const std::string& path);
// Byte access for reading and writing; a missing file is created. As for
// random access, only a plain file is opened.
Error OpenBinary(int number, const std::string& path);

// Closing a number that is not open is silent.
Error Close(int number);
void CloseAll();
bool IsOpen(int number);
// The path a number is open on, in the system's form ("" when not open).
std::string PathOf(int number);
// Which file is open on the number for random or binary access (nothing
// when none is).
std::optional<FileIdentity> IdentityOf(int number);

// Record n (from 1) of a random-access file. Reading past the end reads
// nothing and leaves the buffer as it was; writing past the end extends the
// file, the gap filled with zero bytes; a record number below 1 or above
// kMaxRecords is error 63.
Error Get(int number, long record, char* buffer);
Error Put(int number, long record, const char* buffer);

// Sequential output; PrintLine ends the line with CR LF.
Error Print(int number, std::string_view text);
Error PrintLine(int number, std::string_view text);

// The next line of a sequential input file; a line ends at CR, CR LF or LF
// and a last line without an end is still a line. Past the end: error 62.
Error LineInput(int number, std::string& line);
// The next count bytes of a sequential input file (fewer at its end).
Error InputBytes(int number, size_t count, std::string& bytes);
bool Eof(int number);
// The length of an open file in bytes (0 when the number is not open).
long Lof(int number);

// Bytes of a binary file from a position (from 1); fewer at the end.
Error GetBytes(int number, long position, size_t count, std::string& bytes);
Error PutBytes(int number, long position, std::string_view bytes);

class FileImage;

namespace detail {
// A file open for random or binary access, for the operations on the open
// file that live beside this layer (locks, held writes).
struct OpenImage {
  int fd;
  const std::string& systemPath;
  FileImage& image;
};
// Nothing when the number is not open for random or binary access.
std::optional<OpenImage> ImageOf(int number);
}  // namespace detail

}  // namespace files
