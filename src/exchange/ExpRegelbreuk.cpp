#include "exchange/ExpRegelbreuk.h"

#include "platform/runtime/LineBreak.h"

// Both functions walk the text with rt::LineBreakAt, which gives the length of a break at a
// position, or 0 when there is none.
void VoegOpEenRegelToe(std::string& doel, std::string_view tekst) {
  for (size_t i = 0; i < tekst.size();) {
    const size_t breuk = rt::LineBreakAt(tekst, i);
    doel += breuk == 0 ? tekst[i] : ' ';
    // Skipping the whole break makes CR LF one blank, not two.
    i += breuk == 0 ? 1 : breuk;
  }
}

std::string OpEenRegel(std::string_view tekst) {
  std::string uit;
  uit.reserve(tekst.size());
  VoegOpEenRegelToe(uit, tekst);
  return uit;
}

std::vector<std::string_view> Regelstukken(std::string_view tekst) {
  std::vector<std::string_view> stukken;
  size_t begin = 0;
  for (size_t i = 0; i < tekst.size();) {
    const size_t breuk = rt::LineBreakAt(tekst, i);
    if (breuk == 0) {
      ++i;
      continue;
    }
    stukken.push_back(tekst.substr(begin, i - begin));
    i += breuk;
    begin = i;
  }
  // The last piece is always added, so "a\r\n" gives "a" and then an empty piece.
  stukken.push_back(tekst.substr(begin));
  return stukken;
}
