/*
 * Turns a text notation into exact bytes for golden record files, reads such files from the test
 * sources, and dumps bytes for comparison. The notation is a sequence of whitespace-separated
 * tokens. A '#' starts a comment that runs to the end of the line. Quoted text allows \x escapes
 * and an optional /width suffix, two hex digits give one byte, and i16: gives a little-endian
 * 16-bit number; either of the last two may carry a *K repeat.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument(std::string("not a hex digit: ") + c);
}

// Starts with i on the opening quote and leaves it just past the closing one. An escaped character
// other than x is taken as it is, so \" yields a quote.
std::string quoted(const std::string& notation, size_t& i) {
  std::string text;
  for (++i; i < notation.size() && notation[i] != '"'; ++i) {
    if (notation[i] != '\\') {
      text += notation[i];
      continue;
    }
    char escaped = notation.at(++i);
    if (escaped == 'x') {
      text += static_cast<char>(hexDigit(notation.at(i + 1)) * 16 + hexDigit(notation.at(i + 2)));
      i += 2;
    } else {
      text += escaped;
    }
  }
  if (i >= notation.size()) throw std::invalid_argument("unterminated text");
  ++i;
  return text;
}

// Reads up to the next whitespace. After a closing quote this picks up a suffix only if it follows
// directly, as in "AB"/5, which gives "AB" plus three blanks.
std::string word(const std::string& notation, size_t& i) {
  size_t start = i;
  while (i < notation.size() && !std::isspace(static_cast<unsigned char>(notation[i]))) ++i;
  return notation.substr(start, i - start);
}

// A "*K" repeat count after a token; 1 when there is none.
long repeat(const std::string& token, std::string& value) {
  // For example, "00*3" gives value "00" and count 3.
  size_t star = token.find('*');
  value = token.substr(0, star);
  return star == std::string::npos ? 1 : std::stol(token.substr(star + 1));
}

}  // namespace

std::string GoldenBytes(const std::string& notation) {
  std::string bytes;
  size_t i = 0;
  while (i < notation.size()) {
    char c = notation[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      while (i < notation.size() && notation[i] != '\n') ++i;
    } else if (c == '"') {
      std::string text = quoted(notation, i);
      std::string suffix = word(notation, i);
      if (!suffix.empty()) {
        if (suffix[0] != '/') throw std::invalid_argument("bad text suffix: " + suffix);
        size_t width = std::stoul(suffix.substr(1));
        if (text.size() > width) throw std::invalid_argument("text wider than its field: " + text);
        text.resize(width, ' ');
      }
      bytes += text;
    } else {
      std::string token = word(notation, i);
      std::string value;
      long count = repeat(token, value);
      std::string one;
      if (value.rfind("i16:", 0) == 0) {
        long number = std::stol(value.substr(4));
        if (number < -32768 || number > 32767) throw std::invalid_argument("not 16-bit: " + value);
        auto bits = static_cast<uint16_t>(number);
        // The low byte comes first: i16:-2 becomes bits 0xFFFE, written as FE FF.
        one = {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
      } else if (value.size() == 2) {
        one = std::string(1, static_cast<char>(hexDigit(value[0]) * 16 + hexDigit(value[1])));
      } else {
        throw std::invalid_argument("bad token: " + token);
      }
      for (long k = 0; k < count; ++k) bytes += one;
    }
  }
  return bytes;
}

std::string Golden(const std::string& name) {
  const char* source = std::getenv("MV77_TEST_SOURCE");
  std::ifstream in(std::string(source ? source : "tests") + "/records/golden/" + name, std::ios::binary);
  // A missing file marks the test failed, and parsing goes on with whatever the stream yields.
  EXPECT_TRUE(in.good()) << "missing golden file " << name;
  return GoldenBytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

std::string HexDump(const std::string& bytes, size_t recordLength) {
  std::ostringstream out;
  static const char* kHex = "0123456789abcdef";
  // The last record may be shorter than recordLength.
  for (size_t record = 0; record * recordLength < bytes.size(); ++record) {
    out << "record " << record + 1 << "\n";
    size_t recordEnd = std::min(bytes.size(), (record + 1) * recordLength);
    for (size_t start = record * recordLength; start < recordEnd; start += 16) {
      size_t end = std::min(recordEnd, start + 16);
      // Offsets are decimal and count from the record's start, so with a record length of 100 the
      // second line of record 2 shows "16:".
      out << "  " << start - record * recordLength << ":";
      std::string text;
      for (size_t i = start; i < end; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        out << ' ' << kHex[b >> 4] << kHex[b & 15];
        // Bytes outside printable ASCII show as '.' in the text column.
        text += b >= 32 && b < 127 ? static_cast<char>(b) : '.';
      }
      out << "  |" << text << "|\n";
    }
  }
  return out.str();
}

}  // namespace testsupport
