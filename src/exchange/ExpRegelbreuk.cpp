#include "exchange/ExpRegelbreuk.h"

namespace {

// The length of the break that starts at i: 2 for CR LF, 1 for a lone CR or
// LF, 0 when none starts there.
size_t Breuk(std::string_view tekst, size_t i) {
  if (tekst[i] == '\r') return i + 1 < tekst.size() && tekst[i + 1] == '\n' ? 2 : 1;
  return tekst[i] == '\n' ? 1 : 0;
}

}  // namespace

void VoegOpEenRegelToe(std::string& doel, std::string_view tekst) {
  for (size_t i = 0; i < tekst.size();) {
    const size_t breuk = Breuk(tekst, i);
    doel += breuk == 0 ? tekst[i] : ' ';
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
    const size_t breuk = Breuk(tekst, i);
    if (breuk == 0) {
      ++i;
      continue;
    }
    stukken.push_back(tekst.substr(begin, i - begin));
    i += breuk;
    begin = i;
  }
  stukken.push_back(tekst.substr(begin));
  return stukken;
}
