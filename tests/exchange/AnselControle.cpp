/*
 * Checks text against ANSEL byte by byte. Each byte must lie in the printable ranges, or be a
 * combining mark directly followed by an ASCII letter or digit. The file check reads the whole
 * file as binary and finds the header line. It then walks the CR LF-ended lines after it and
 * reports the first one that fails.
 */
#include "exchange/AnselControle.h"

#include <fstream>
#include <iterator>

namespace anseltest {

namespace {

bool isSpatierend(unsigned char c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xAE) || (c >= 0xB0 && c <= 0xBA) || c == 0xBC || c == 0xBD ||
         (c >= 0xC0 && c <= 0xC6) || c == 0xCF;
}

bool isTeken(unsigned char c) { return (c >= 0xE0 && c <= 0xFB) || c == 0xFE; }

bool isLetterOfCijfer(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsAnsel(std::string_view tekst) {
  for (size_t i = 0; i < tekst.size(); ++i) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    if (isTeken(c)) {
      // A mark that is last in the text, or comes before a blank or another mark, fails. The
      // letter after it is judged again on the next pass as an ordinary printable byte.
      if (i + 1 == tekst.size() || !isLetterOfCijfer(static_cast<unsigned char>(tekst[i + 1]))) return false;
    } else if (!isSpatierend(c)) {
      return false;
    }
  }
  return true;
}

std::string EersteNietAnsel(const std::string& bestand) {
  std::ifstream in(bestand, std::ios::binary);
  const std::string tekst{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string kop = "\r\n1 CHAR ANSEL\r\n";
  // The leading CR LF makes the header match only at the start of a line, never inside a longer
  // line.
  const size_t char_ = tekst.find(kop);
  if (char_ == std::string::npos) return "no CHAR ANSEL line";
  int nummer = 0;
  for (size_t begin = char_ + kop.size(); begin < tekst.size();) {
    ++nummer;
    const size_t eind = tekst.find("\r\n", begin);
    const std::string_view regel =
        std::string_view(tekst).substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
    // A last line with no CR LF after it counts as failing. For example, a file ending in "0 TRLR"
    // without CR LF returns that line.
    if (eind == std::string::npos || !IsAnsel(regel)) {
      return "line " + std::to_string(nummer) + " after CHAR: " + std::string(regel);
    }
    // Skips the two bytes of CR LF to reach the start of the next line.
    begin = eind + 2;
  }
  return {};
}

}  // namespace anseltest
