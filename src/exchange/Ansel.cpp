// ANSEL, the character set of GEDCOM, to and from code page 1252. ANSEL
// writes an accented letter as a combining mark followed by its base letter.
#include <algorithm>
#include <array>
#include <utility>

#include "exchange/Ansel.h"

namespace {

std::string byte(int code) { return std::string(1, static_cast<char>(code)); }

// Accented code page 1252 letters by their ANSEL mark; letters[i] is written
// as the mark followed by basis[i].
struct Accent {
  int teken;
  std::string_view letters;
  std::string_view basis;
};

constexpr Accent kAccenten[] = {
    {0xE1, "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9", "AEIOUaeiou"},            // grave
    {0xE2, "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD", "AEIOUYaeiouy"},  // acute
    {0xE3, "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB", "AEIOUaeiou"},            // circumflex
    {0xE4, "\xC3\xD1\xD5\xE3\xF1\xF5", "ANOano"},                                // tilde
    {0xE8, "\xC4\xCB\xCF\xD6\xDC\xE4\xEB\xEF\xF6\xFC\x9F\xFF", "AEIOUaeiouYy"},  // diaeresis
    {0xEA, "\xC5\xE5", "Aa"},                                                    // ring above
    {0xF0, "\xC7\xE7", "Cc"},                                                    // cedilla
    {0xE9, "\x8A\x9A\x8E\x9E", "SsZz"},                                          // caron
};

// Code page 1252 characters that ANSEL holds as one code of its own. The
// eth is ANSEL's eth (BA; B3 is the d with a stroke). The degree sign has
// ANSEL's degree sign, the bullet its middle dot.
constexpr std::pair<int, int> kEnkeleTekens[] = {
    {140, 0xA6}, {156, 0xB6}, {148, 0xB7}, {161, 0xC6}, {163, 0xB9}, {169, 0xC3}, {174, 0xAA}, {177, 0xAB},
    {183, 0xA8}, {186, 0xC0}, {191, 0xC5}, {198, 0xA5}, {230, 0xB5}, {208, 0xA3}, {240, 0xBA}, {216, 0xA2},
    {248, 0xB2}, {222, 0xA4}, {254, 0xB4}, {223, 0xCF}, {176, 0xC0}, {149, 0xA8},
};

// Code page 1252 characters that ANSEL lacks, as ASCII text that reads as
// the character: the section sign and the pilcrow as the Dutch
// abbreviations of paragraaf and alinea, the yen sign by its name, the
// guillemets as the double quote, which keeps a name as long as it was. The
// caret, the tilde and the bar come from the record files, which hold them
// as 94, 126 and 124 (see the two-character letters below). The export
// logs each value it writes with one of these.
constexpr std::pair<int, std::string_view> kBenaderingen[] = {
    {128, "EUR"}, {129, "?"},    {130, ","},   {131, "f"},   {132, ",,"},   {133, "..."}, {134, "+"}, {135, "+"},
    {136, "^"},   {137, "0/00"}, {139, "<"},   {141, "?"},   {143, "?"},    {144, "?"},   {145, "'"}, {146, "'"},
    {147, "\""},  {150, "-"},    {151, "-"},   {152, "~"},   {153, "TM"},   {155, ">"},   {157, "?"}, {160, " "},
    {162, "c"},   {164, "o"},    {165, "yen"}, {166, "|"},   {167, "par."}, {168, "\""},  {170, "a"}, {171, "\""},
    {172, "-"},   {173, "-"},    {175, "-"},   {178, "2"},   {179, "3"},    {180, "'"},   {181, "u"}, {182, "al."},
    {184, ","},   {185, "1"},    {187, "\""},  {188, "1/4"}, {189, "1/2"},  {190, "3/4"}, {215, "x"}, {247, "/"},
};

// A letter that code page 437 lacks is stored as two characters, which the
// record files' text reads as 136 (for "^") or 152 (for "~") followed by
// the letter: "^E" is E with circumflex, "^S" S with caron, "~a" a with
// tilde. Those are ANSEL's mark before the letter. Before any other
// character the two stand for themselves.
struct TweeTekens {
  int eerste;
  int teken;
  std::string_view letters;
};
constexpr TweeTekens kTweeTekens[] = {
    {136, 0xE3, "AEIOU"},
    {136, 0xE9, "SZsz"},
    {152, 0xE4, "AOao"},
};

std::string tweeTekens(int eerste, char letter) {
  for (const TweeTekens& t : kTweeTekens) {
    if (t.eerste == eerste && t.letters.find(letter) != std::string_view::npos) return byte(t.teken) + letter;
  }
  return {};
}

const std::array<std::string, 256>& naarAnsel() {
  static const std::array<std::string, 256> tabel = [] {
    std::array<std::string, 256> t;
    for (int code = 0; code < 256; ++code) t[code] = byte(code);
    // A tab and every other control character would be read as a command
    // (ESC switches the character set): each is a blank.
    for (int code = 0; code < 32; ++code) t[code] = " ";
    t[127] = " ";
    for (auto [windows, ansel] : kEnkeleTekens) t[windows] = byte(ansel);
    for (auto [windows, tekst] : kBenaderingen) t[windows] = std::string(tekst);
    for (const Accent& accent : kAccenten) {
      for (size_t i = 0; i < accent.letters.size(); ++i) {
        t[static_cast<unsigned char>(accent.letters[i])] = byte(accent.teken) + accent.basis[i];
      }
    }
    return t;
  }();
  return tabel;
}

// A combining mark waiting for the letter after it: what stands for it when
// it does not join, and how it joins.
struct Teken {
  std::string_view tekst;
  std::string_view letters;  // the letters it joins with ...
  std::string_view samen;    // ... into these, in the same order
  std::string_view voorElk;  // or, when set, put before every letter and digit
  bool zichzelf = false;     // its text is the character itself, not a stand-in
};

constexpr Teken kAcuut{"\x92", "aeiouyAEIOUY", "\xE1\xE9\xED\xF3\xFA\xFD\xC1\xC9\xCD\xD3\xDA\xDD", {}};
constexpr Teken kGravis{"\x91", "aeiouAEIOU", "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9", {}};
constexpr Teken kCirconflexe{"^", "aeiouAEIOU", "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB", {}};
constexpr Teken kTilde{"~", "anoANO", "\xE3\xF1\xF5\xC3\xD1\xD5", {}};
// The caret and the tilde of the ASCII half are marks only in the letters
// the record files write with them, as two characters ("^E", "~a"), for
// want of the letter; before any other letter they are themselves.
constexpr Teken kDakje{"^", "AEIOU", "\xC2\xCA\xCE\xD4\xDB", {}, true};
constexpr Teken kGolfje{"~", "AOao", "\xC3\xD5\xE3\xF5", {}, true};
constexpr Teken kMacron{"\xAF", {}, {}, {}};
constexpr Teken kBreve{"<breve>", {}, {}, {}};
constexpr Teken kPuntBoven{"<dot_above>", {}, {}, "\xB7"};
constexpr Teken kTrema{"\xA8", "aeiouyAEIOUY", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC\x9F", {}};
constexpr Teken kHacek{"<hacek>", "sSzZ", "\x9A\x8A\x9E\x8E", {}};
constexpr Teken kRing{"\xBA", "aA", "\xE5\xC5", {}};
// There is no letter with a double acute; the diaeresis comes closest.
constexpr Teken kDubbelAcuut{"\x94", "aeiouAEIOU", "\xE4\xEB\xEF\xF6\xFC\xC4\xCB\xCF\xD6\xDC", {}};
constexpr Teken kCandrabindu{"<candrabindu>", {}, {}, {}};
constexpr Teken kCedille{"\xB8", "cC", "\xE7\xC7", {}};
constexpr Teken kOgonek{"<ogonek>", {}, {}, {}};
constexpr Teken kPuntOnder{"<dot_below>", {}, {}, "."};
constexpr Teken kDubbelPuntOnder{"<double_dot_below>", {}, {}, {}};
constexpr Teken kRingOnder{"<ring_below>", {}, {}, {}};
constexpr Teken kDubbelOnderstreept{"<double_underscore>", {}, {}, {}};
constexpr Teken kOnderstreept{"_", {}, {}, {}};
constexpr Teken kCedilleRechts{"<right_cedilla>", {}, {}, {}};
constexpr Teken kBreveOnder{"<breve_below>", {}, {}, {}};
constexpr Teken kDubbeleTildeLinks{"<double_tilde_l>", {}, {}, {}};
constexpr Teken kDubbeleTildeRechts{"<double_tilde_r>", {}, {}, {}};

const Teken* teken(int code) {
  switch (code) {
    case 0xE0:
    case 0xE2:
    case 0xEB:
    case 0xED:
    case 0xFE: return &kAcuut;
    case 0xE1:
    case 0xEC: return &kGravis;
    case 0xE3: return &kCirconflexe;
    case '^': return &kDakje;
    case 0xE4: return &kTilde;
    case '~': return &kGolfje;
    case 0xE5: return &kMacron;
    case 0xE6: return &kBreve;
    case 0xE7: return &kPuntBoven;
    case 0xE8: return &kTrema;
    case 0xE9: return &kHacek;
    case 0xEA: return &kRing;
    case 0xEE: return &kDubbelAcuut;
    case 0xEF: return &kCandrabindu;
    case 0xF0:
    case 0xF7: return &kCedille;
    case 0xF1: return &kOgonek;
    case 0xF2: return &kPuntOnder;
    case 0xF3: return &kDubbelPuntOnder;
    case 0xF4: return &kRingOnder;
    case 0xF5: return &kDubbelOnderstreept;
    case 0xF6: return &kOnderstreept;
    case 0xF8: return &kCedilleRechts;
    case 0xF9: return &kBreveOnder;
    case 0xFA: return &kDubbeleTildeLinks;
    case 0xFB: return &kDubbeleTildeRechts;
    default: return nullptr;
  }
}

// ANSEL codes of one character that are not combining marks, 0xA1..0xDF and
// 0xFC..0xFF; the ones without a character here are shown by their number.
std::string enkelTeken(int code) {
  switch (code) {
    case 0xA1: return "-L";
    case 0xA2: return byte(216);
    case 0xA3: return byte(208);
    case 0xA4: return byte(222);
    case 0xA5: return byte(198);
    case 0xA6: return byte(140);
    case 0xA7: return "'";
    case 0xA8: return byte(183);
    case 0xA9: return "b";
    case 0xAA: return byte(174);
    case 0xAB: return byte(177);
    case 0xAC: return "O'";
    case 0xAD: return "U'";
    case 0xAE: return byte(184);
    case 0xB0: return "`";
    case 0xB1: return "-l";
    case 0xB2: return byte(248);
    case 0xB3:  // the d with a stroke, as the eth it looks like
    case 0xBA: return byte(240);
    case 0xB4: return byte(254);
    case 0xB5: return byte(230);
    case 0xB6: return byte(156);
    case 0xB7: return byte(148);
    case 0xB8: return "i";
    case 0xB9: return byte(163);
    case 0xBC: return "o'";
    case 0xBD: return "u'";
    case 0xC0: return byte(176);
    case 0xC1: return "l";
    case 0xC2: return "(p)";
    case 0xC3: return byte(169);
    case 0xC4: return "#";
    case 0xC5: return byte(191);
    case 0xC6: return byte(161);
    case 0xCF: return byte(223);
    default: return "?_" + std::to_string(code) + "_?";
  }
}

// The codes of one character that the program has as they are; the others
// are read as text that stands for them.
bool heeftEnkelTeken(int code) {
  constexpr std::string_view kEigen =
      "\xA2\xA3\xA4\xA5\xA6\xA8\xAA\xAB\xB2\xB4\xB5\xB6\xB9\xBA\xC0\xC3\xC4\xC5\xC6\xCF";
  return kEigen.find(static_cast<char>(code)) != std::string_view::npos;
}

bool letterOfCijfer(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The mark with the character after it; benaderd when the program has no
// letter for the two.
std::string verbind(const Teken& teken, char c, bool& benaderd) {
  auto plaats = teken.letters.find(c);
  if (teken.voorElk.empty() && plaats != std::string_view::npos) return std::string(1, teken.samen[plaats]);
  benaderd = benaderd || !teken.zichzelf;
  return std::string(teken.voorElk.empty() ? teken.tekst : teken.voorElk) + c;
}

std::string leesAnsel(std::string_view tekst, bool& benaderd) {
  std::string result;
  result.reserve(tekst.size());
  const Teken* wachtend = nullptr;
  const auto zonderLetter = [&] {
    result += wachtend->tekst;
    benaderd = benaderd || !wachtend->zichzelf;
  };
  for (char c : tekst) {
    if (letterOfCijfer(c)) {
      result += wachtend ? verbind(*wachtend, c, benaderd) : std::string(1, c);
      wachtend = nullptr;
      continue;
    }
    if (wachtend) zonderLetter();
    auto code = static_cast<unsigned char>(c);
    wachtend = teken(code);
    if (wachtend) continue;
    if (code <= 0xA0) {
      result += c;
      continue;
    }
    result += enkelTeken(code);
    benaderd = benaderd || !heeftEnkelTeken(code);
  }
  // A mark at the very end has no letter to go with: it is itself, as
  // before a blank.
  if (wachtend) zonderLetter();
  return result;
}

}  // namespace

std::string WindowsNaarAnsel(std::string_view tekst) {
  // Every name, occupation and remark of a GEDCOM export passes here, and
  // most of them hold only characters that stay as they are.
  const std::array<std::string, 256>& tabel = naarAnsel();
  static const std::array<bool, 256> blijft = [&tabel] {
    std::array<bool, 256> b{};
    for (int code = 0; code < 256; ++code) b[code] = tabel[code] == std::string(1, static_cast<char>(code));
    return b;
  }();
  if (std::all_of(tekst.begin(), tekst.end(), [](char c) { return blijft[static_cast<unsigned char>(c)]; })) {
    return std::string(tekst);
  }
  std::string result;
  result.reserve(tekst.size() + 8);
  for (size_t i = 0; i < tekst.size(); ++i) {
    const auto code = static_cast<unsigned char>(tekst[i]);
    if (i + 1 < tekst.size()) {
      const std::string letter = tweeTekens(code, tekst[i + 1]);
      if (!letter.empty()) {
        result += letter;
        ++i;
        continue;
      }
    }
    result += tabel[code];
  }
  return result;
}

std::string AnselNaarWindows(std::string_view tekst) {
  bool benaderd = false;
  return leesAnsel(tekst, benaderd);
}

bool AnselBenaderd(std::string_view tekst) {
  bool benaderd = false;
  leesAnsel(tekst, benaderd);
  return benaderd;
}
