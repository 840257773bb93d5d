#pragma once
// A GEDCOM file as lines, each line split into level, cross-reference, tag
// and value, and the tag path that tells what a line means
// ("INDI-BIRT-DATE" is the date of a person's birth).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gedcom {

// The lines of the file's bytes. A line ends at CR, LF or CR LF; a last line
// without an end is a line too. A UTF-8 byte-order mark at the start is
// skipped, so that such a file still begins with its header.
std::vector<std::string_view> Regels(std::string_view bytes);

struct GedcomRegel {
  int16_t niveau = -1;
  std::string xref;  // without its "@" signs
  std::string tag;
  std::string waarde;  // the rest of the line, not trimmed
  std::string fout;    // empty when the line is well formed
  // The value holds a character the program has only as text that stands
  // for it (WordtBenaderd).
  bool benaderd = false;
  // The value as the file holds it, where it holds such a character or one
  // the program lacks (kOnbekendTeken), which tells apart values that read
  // alike; empty otherwise.
  std::string ruw;
};

// Splits one line; leading spaces are skipped.
GedcomRegel LeesGedcomRegel(std::string_view regel);

// A value taken as text, not as a pointer: a literal "@" is written "@@",
// so that it is not read as a pointer or an escape, and each "@@" reads as
// one "@". An escape such as "@#DJULIAN@" before a date stays as it is.
std::string AlsTekst(const std::string& waarde);

// The deepest level the tag path holds.
inline constexpr int16_t kHoogsteNiveau = 10;

// Entry 0 holds the tag of the current level-0 line; entry n the entry above
// it, "-" and the tag of the last line of level n. Deeper entries keep their
// text when a line of a lower level follows.
class GedcomTagPad {
 public:
  // niveau from 0 to kHoogsteNiveau.
  void Zet(int16_t niveau, const std::string& tag);
  std::string& operator[](int16_t niveau) { return paden_[niveau]; }
  const std::string& operator[](int16_t niveau) const { return paden_[niveau]; }

 private:
  std::array<std::string, kHoogsteNiveau + 1> paden_;
};

}  // namespace gedcom
