#pragma once
// A cell (or piece) of the descendant chart: a fixed number of visible
// characters into which texts are written at a position. Writing replaces
// the characters from that position on and never makes the cell wider:
// what does not fit is dropped. In HTML output every character is escaped
// on its own and mark-up takes no width, so a cell is cut by what shows in
// the browser, never inside a tag or an entity.
#include <string>
#include <string_view>
#include <vector>

class SchemaCel {
 public:
  SchemaCel(int breedte, char vulling, bool html);

  // Writes tekst from the visible position pos (1 = the first character);
  // answers the position after it.
  int Schrijf(int pos, std::string_view tekst);
  // Mark-up of no width before the character at pos (after the last one
  // when pos is beyond the cell).
  void Opmaak(int pos, std::string opmaak);

  int Breedte() const { return static_cast<int>(tekens_.size()); }
  std::string Tekst() const;

 private:
  std::vector<std::string> tekens_;  // each visible character as written
  std::vector<std::string> opmaak_;  // the mark-up before each position, one more for the end
  bool html_;
};

// A text padded with blanks or cut to breedte visible characters.
std::string SchemaVeld(std::string_view tekst, int breedte, bool html);
