#include "entry/OpmOmbreken.h"

#include <algorithm>

#include "base/CodePage.h"
#include "platform/runtime/Text.h"

namespace {

constexpr size_t kBreedte = 80;

// How many characters from p fill at most a line once stored: a character
// that code page 437 writes as several takes that many of the line.
size_t RegelVanaf(const std::string& tekst, size_t p) {
  size_t breedte = 0;
  size_t eind = p;
  while (eind < tekst.size() && breedte + static_cast<size_t>(DosBreedte(tekst[eind])) <= kBreedte) {
    breedte += static_cast<size_t>(DosBreedte(tekst[eind++]));
  }
  return eind - p;
}

}  // namespace

std::string OmbreekOpmerking(const std::string& tekst, OpmTekstRegels& regels) {
  size_t p = 0;
  auto slaBlankOver = [&] {
    while (p < tekst.size() && tekst[p] == ' ') ++p;
  };
  for (std::string& regel : regels) {
    slaBlankOver();
    const std::string c = tekst.substr(std::min(p, tekst.size()), RegelVanaf(tekst, p));
    const size_t na = p + c.size();
    if (c.empty()) {
      regel.clear();
    } else if (na >= tekst.size() || tekst[na] == ' ' || c.back() == ' ') {
      regel = rt::RTrim(c);
    } else if (const size_t blank = c.rfind(' '); blank != std::string::npos) {
      // The word that crosses the end of the line moves whole to the next.
      regel = rt::RTrim(c.substr(0, blank));
    } else if (c.back() == '\r' && tekst[na] == '\n') {
      // A line break is two characters that stay on one line.
      regel = c.substr(0, c.size() - 1);
    } else {
      regel = c;
    }
    p += regel.size();
  }
  slaBlankOver();
  return tekst.substr(std::min(p, tekst.size()));
}
