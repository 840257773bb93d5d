/*
 * Keeps a cell as one string per visible position and one mark-up string per gap, one more than
 * the width, so a write replaces whole positions and Tekst interleaves mark-up and characters;
 * SchemaVeld fills a blank cell, writes once and renders it.
 */
#include "reports/descendants/SchemaCel.h"

#include <algorithm>

#include "text/TekstSchrijver.h"

SchemaCel::SchemaCel(int breedte, char vulling, bool html)
    : tekens_(static_cast<size_t>(std::max(breedte, 0)), std::string(1, vulling)),
      opmaak_(tekens_.size() + 1),
      html_(html) {}

// E.g. width 3, Schrijf(2, "abcd") sets positions 2 and 3 to "a" and "b", drops "c" and "d" and
// answers 6.
int SchemaCel::Schrijf(int pos, std::string_view tekst) {
  for (char c : tekst) {
    if (pos >= 1 && pos <= Breedte()) {
      tekens_[static_cast<size_t>(pos - 1)] = html_ ? HtmlTekst(std::string_view(&c, 1)) : std::string(1, c);
    }
    ++pos;
  }
  return pos;
}

void SchemaCel::Opmaak(int pos, std::string opmaak) {
  // Positions outside 1 .. width+1 go to the nearest slot: pos 0 before the first character, pos 9
  // in a cell of 3 after the last.
  const size_t index = static_cast<size_t>(std::clamp(pos, 1, Breedte() + 1) - 1);
  opmaak_[index] += opmaak;
}

std::string SchemaCel::Tekst() const {
  std::string tekst;
  for (size_t i = 0; i < tekens_.size(); ++i) tekst += opmaak_[i] + tekens_[i];
  return tekst + opmaak_.back();
}

std::string SchemaVeld(std::string_view tekst, int breedte, bool html) {
  SchemaCel cel(breedte, ' ', html);
  cel.Schrijf(1, tekst);
  return cel.Tekst();
}
