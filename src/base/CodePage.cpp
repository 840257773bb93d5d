#include "base/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code page 437 byte -> code page 1252 byte, 128..255.
constexpr unsigned char kDosNaarWindowsHoog[128] = {
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,  // 128..
    201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 162, 163, 165, 158, 131,  // 144..
    225, 237, 243, 250, 241, 209, 166, 167, 191, 169, 172, 189, 188, 161, 171, 187,  // 160..
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,  // 176..
    192, 193, 194, 195, 151, 134, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,  // 192..
    208, 209, 210, 211, 212, 213, 214, 215, 135, 217, 218, 219, 220, 221, 222, 223,  // 208..
    224, 223, 226, 227, 228, 229, 181, 231, 232, 233, 234, 235, 236, 248, 238, 239,  // 224..
    240, 177, 242, 243, 244, 245, 247, 247, 176, 149, 183, 251, 252, 178, 254, 255,  // 240..
};
// Code page 1252 byte -> code page 437 text, 128..255.
constexpr std::string_view kWindowsNaarDosHoog[128] = {
    "C=",   "?",    ",",    "\x9F", ",,",   "...",  "\xC5", "\xD8",  // 128..
    "^",    "0/00", "^S",   "<",    "OE",   "?",    "^Z",   "?",     // 136..
    "?",    "'",    "'",    "\"",   "\"",   "\xF9", "-",    "\xC4",  // 144..
    "~",    "TM",   "^s",   ">",    "oe",   "?",    "^z",   "\"Y",   // 152..
    " ",    "\xAD", "\x9B", "\x9C", "xo",   "\x9D", "|",    "$",     // 160..
    "\"",   "(C)",  "?",    "\xAE", "\xAA", "-",    "(R)",  "-",     // 168..
    "\xF8", "\xF1", "\xFD", "3",    "'",    "\xE6", "q",    "\xFA",  // 176..
    ",",    "1",    "?",    "\xAF", "\xAC", "\xAB", "3/4",  "\xA8",  // 184..
    "`A",   "'A",   "^A",   "~A",   "\x8E", "\x8F", "\x92", "\x80",  // 192..
    "`E",   "\x90", "^E",   "\"E",  "`I",   "'I",   "^I",   "\"I",   // 200..
    "-D",   "\xA5", "`O",   "'O",   "^O",   "~O",   "\x99", "x",     // 208..
    "/O",   "`U",   "'U",   "^U",   "\x9A", "'Y",   "p",    "\xE1",  // 216..
    "\x85", "\xA0", "\x83", "~a",   "\x84", "\x86", "\x91", "\x87",  // 224..
    "\x8A", "\x82", "\x88", "\x89", "\x8D", "\xA1", "\x8C", "\x8B",  // 232..
    "?",    "\xA4", "\x95", "\xA2", "\x93", "~o",   "\x94", "\xF6",  // 240..
    "\xED", "\x97", "\xA3", "\x96", "\x81", "'y",   "?",    "\x98",  // 248..
};

// Every byte's translation in one table: the reports translate each name
// and place they write.
constexpr auto kDosNaarWindows = [] {
  std::array<char, 256> tabel{};
  for (int code = 0; code < 256; ++code) {
    tabel[code] = static_cast<char>(code < 128 ? code : kDosNaarWindowsHoog[code - 128]);
  }
  // The DOS program shows these three ASCII codes as the Windows modifier
  // letters, so they travel back to them.
  tabel[94] = static_cast<char>(136);
  tabel[124] = static_cast<char>(166);
  tabel[126] = static_cast<char>(152);
  return tabel;
}();

// Whether one of eight bytes is one that the translation changes: a byte of
// the high half, or ^, | or ~. A zero byte of x is found without a branch
// per byte: (x - 0x01..) & ~x & 0x80.. is not 0 exactly when x has one.
bool VertaaltIetsVan(uint64_t acht) {
  constexpr uint64_t kEen = 0x0101010101010101, kHoog = 0x8080808080808080;
  auto heeftNul = [](uint64_t x) { return ((x - kEen) & ~x & kHoog) != 0; };
  return (acht & kHoog) != 0 || heeftNul(acht ^ (kEen * '^')) || heeftNul(acht ^ (kEen * '|')) ||
         heeftNul(acht ^ (kEen * '~'));
}

}  // namespace

char* DosNaarWindows(std::string_view tekst, char* doel) {
  // Names and places mostly hold only letters that stay as they are: eight
  // such bytes are copied as they stand.
  size_t i = 0;
  for (uint64_t acht; i + 8 <= tekst.size(); i += 8) {
    std::memcpy(&acht, tekst.data() + i, 8);
    if (VertaaltIetsVan(acht)) break;
    std::memcpy(doel + i, &acht, 8);
  }
  for (; i < tekst.size(); ++i) doel[i] = kDosNaarWindows[static_cast<unsigned char>(tekst[i])];
  return doel + tekst.size();
}

std::string DosNaarWindows(std::string_view tekst) {
  // Translated on the stack and copied once: every name, place and remark
  // that a report writes passes here.
  char vertaald[128];
  if (tekst.size() > sizeof vertaald) {
    std::string result(tekst);
    DosNaarWindows(result, result.data());
    return result;
  }
  return std::string(vertaald, DosNaarWindows(tekst, vertaald));
}

int DosBreedte(char teken) {
  auto code = static_cast<unsigned char>(teken);
  return code < 128 ? 1 : static_cast<int>(kWindowsNaarDosHoog[code - 128].size());
}

size_t DosLengte(std::string_view tekst) {
  size_t lengte = 0;
  for (char c : tekst) lengte += static_cast<size_t>(DosBreedte(c));
  return lengte;
}

std::string AlsOpgeslagen(std::string_view tekst) { return DosNaarWindows(WindowsNaarDos(tekst)); }

std::string WindowsNaarDos(std::string_view tekst) {
  std::string result;
  result.reserve(tekst.size());
  for (char c : tekst) {
    auto code = static_cast<unsigned char>(c);
    if (code < 128) {
      result += c;
    } else {
      result += kWindowsNaarDosHoog[code - 128];
    }
  }
  return result;
}
