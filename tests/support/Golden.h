#pragma once
// Expected record files, written field by field in a small notation so that
// each byte can be checked against the record layouts by reading:
//   # ...         a comment to the end of the line
//   "text"        the bytes of the text (\xNN, \" and \\ escapes)
//   "text"/N      the text filled with spaces to N bytes
//   NN            one byte in hex; NN*K repeats it K times
//   i16:N         a 16-bit number, least significant byte first; i16:N*K
#include <cstddef>
#include <string>

namespace testsupport {

// The bytes described by tests/records/golden/<name>.
std::string Golden(const std::string& name);

// The bytes described by a text in the notation above.
std::string GoldenBytes(const std::string& notation);

// A readable dump, one record per block of lines, for comparisons that show
// where two files differ.
std::string HexDump(const std::string& bytes, size_t recordLength);

}  // namespace testsupport
