/*
 * Splits a GEDCOM file's bytes into lines and each line into level, cross-reference, tag and
 * value, and builds each level's dash-joined tag path from the tags above it. AlsTekst undoes the
 * doubled "@" of a value that is stored as text.
 */
#include "exchange/GedcomRegel.h"

#include <algorithm>

#include "platform/runtime/Number.h"

namespace gedcom {

std::vector<std::string_view> Regels(std::string_view bytes) {
  // A leading UTF-8 byte order mark is dropped, so the first line starts with its level.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::string_view> regels;
  regels.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  size_t begin = 0;
  // A line ends at CR, LF or CRLF. A final line end adds no empty line, but an empty line inside
  // the file is kept.
  while (begin < bytes.size()) {
    size_t einde = bytes.find_first_of("\r\n", begin);
    if (einde == std::string_view::npos) {
      regels.push_back(bytes.substr(begin));
      break;
    }
    regels.push_back(bytes.substr(begin, einde - begin));
    begin = einde + 1;
    if (bytes[einde] == '\r' && begin < bytes.size() && bytes[begin] == '\n') ++begin;
  }
  return regels;
}

namespace {

// One or two digits, as nearly every line has them, without the general
// number reader.
double levelnummer(std::string_view woord) {
  auto cijfer = [](char c) { return c >= '0' && c <= '9'; };
  if (woord.size() == 1 && cijfer(woord[0])) return woord[0] - '0';
  if (woord.size() == 2 && cijfer(woord[0]) && cijfer(woord[1])) return (woord[0] - '0') * 10 + (woord[1] - '0');
  return rt::RoundHalfEven(rt::Val(woord));
}

std::string_view zonderSpatiesAchter(std::string_view tekst) {
  while (!tekst.empty() && tekst.back() == ' ') tekst.remove_suffix(1);
  return tekst;
}

}  // namespace

std::string AlsTekst(const std::string& waarde) {
  if (waarde.find('@') == std::string::npos) return waarde;
  std::string tekst;
  tekst.reserve(waarde.size());
  for (size_t i = 0; i < waarde.size(); ++i) {
    tekst += waarde[i];
    // "@@" becomes one "@". A lone "@" before any other character, or at the end, is kept as it
    // is.
    if (waarde[i] != '@' || i + 1 == waarde.size()) continue;
    if (waarde[i + 1] == '@') {
      ++i;
    } else if (waarde[i + 1] == '#') {
      // The escape runs to its closing "@", or to the end of a value that
      // has none.
      const size_t einde = std::min(waarde.find('@', i + 2), waarde.size() - 1);
      // The escape is copied unchanged, its closing "@" included, and that "@" never pairs with a
      // following one: "@#X@@b" stays as it is.
      tekst.append(waarde, i + 1, einde - i);
      i = einde;
    }
  }
  return tekst;
}

GedcomRegel LeesGedcomRegel(std::string_view regel) {
  GedcomRegel r;
  while (!regel.empty() && regel.front() == ' ') regel.remove_prefix(1);

  size_t p1 = regel.find(' ');
  // A line needs a space after its level, and something after that space.
  if (p1 == std::string_view::npos || p1 + 1 == regel.size()) {
    r.fout = "GEDCOM Fout: Regel begint niet met een levelnummer";
    return r;
  }
  // The level is read as a number from the start of its word, so that "1a"
  // is level 1; only a written "0" makes level 0.
  double niveau = levelnummer(regel.substr(0, p1));
  // Levels run from 0 to 99, and a word read as below 1 passes only when it begins with "0", so
  // "00" is level 0.
  if ((niveau < 1 && regel.front() != '0') || niveau > 99) {
    r.fout = "GEDCOM Fout: Onjuist levelnummer";
    return r;
  }
  r.niveau = static_cast<int16_t>(niveau);

  size_t p2 = regel.find(' ', p1 + 1);
  // With no second word, or only a trailing space after it, the rest of the line with its trailing
  // spaces trimmed is the tag, and the value stays empty.
  if (p2 == std::string_view::npos || p2 + 1 == regel.size()) {
    r.tag = zonderSpatiesAchter(regel.substr(p1 + 1));
  } else if (regel[p1 + 1] == '@' && regel[p2 - 1] == '@') {
    // A word that is a lone "@" takes this branch too, but it sets no xref.
    if (p2 >= p1 + 3) r.xref = regel.substr(p1 + 2, p2 - p1 - 3);
    size_t p3 = regel.find(' ', p2 + 1);
    if (p3 == std::string_view::npos || p3 + 1 == regel.size()) {
      r.tag = zonderSpatiesAchter(regel.substr(p2 + 1));
    } else {
      r.tag = regel.substr(p2 + 1, p3 - p2 - 1);
      // The value keeps its inner and trailing spaces.
      r.waarde = regel.substr(p3 + 1);
    }
  } else {
    r.tag = regel.substr(p1 + 1, p2 - p1 - 1);
    r.waarde = regel.substr(p2 + 1);
  }
  if (r.tag == "CHARSET") r.tag = "CHAR";
  return r;
}

void GedcomTagPad::Zet(int16_t niveau, const std::string& tag) {
  if (niveau < 1) {
    paden_[0] = tag;
  } else {
    // Level n extends whatever path the last line of level n-1 set: "INDI-BIRT" with DATE gives
    // "INDI-BIRT-DATE".
    paden_[niveau] = paden_[niveau - 1] + "-" + tag;
  }
}

}  // namespace gedcom
