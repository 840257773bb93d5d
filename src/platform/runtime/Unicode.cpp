/*
 * Converts between code page 1252 bytes and UTF-8 through the kHigh table, which covers only bytes
 * 0x80..0x9F; every other byte equals its code point. Cp1252ToUtf8 turns each byte into a code
 * point and encodes it. Utf8ToCp1252 decodes one sequence at a time, checks it, and maps it back,
 * writing "?" for whatever fails.
 */
#include "platform/runtime/Unicode.h"

#include <array>
#include <cstdint>

namespace rt {

namespace {

// Code points of bytes 0x80..0x9F; 0 where code page 1252 has no character
// (those bytes map to the C1 control of the same number).
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

// The standard UTF-8 form in 1 to 4 bytes: U+20AC, from byte 0x80, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Bytes 0xA0..0xFF equal their code points, so only the table needs a search; C1 controls that the
// table leaves empty come back as themselves.
char byteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  }
  if (cp >= 0x80 && cp <= 0x9F && kHigh[cp - 0x80] == 0) return static_cast<char>(cp);
  return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes: 110 gives 1, 1110 gives 2,
    // 11110 gives 3; a stray continuation byte or 0xF8 and above gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) {
      out += '?';
      ++i;
      continue;
    }
    // Keeps the lead's payload bits: the mask is 0x1F for one extra byte, 0x0F for two, 0x07 for
    // three.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      // On a short or broken sequence only the lead byte is used up, so the next byte is examined
      // again as a possible lead.
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    // A longer form than the character needs ("C0 AF" for "/"), a surrogate
    // half or a number beyond the last character is no character at all.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool character = cp >= kSmallest[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    out += character ? byteOf(cp) : '?';
    // A checked sequence is consumed whole, whether it became a byte or "?".
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace rt
