#include "entry/OpmOmbreken.h"

#include <algorithm>

#include "platform/runtime/Text.h"

namespace {

constexpr size_t kBreedte = 80;

}  // namespace

std::string OmbreekOpmerking(const std::string& tekst, OpmTekstRegels& regels) {
  size_t p = 0;
  auto slaBlankOver = [&] {
    while (p < tekst.size() && tekst[p] == ' ') ++p;
  };
  for (std::string& regel : regels) {
    slaBlankOver();
    const std::string c = tekst.substr(std::min(p, tekst.size()), kBreedte);
    const size_t na = p + c.size();
    if (c.empty()) {
      regel.clear();
    } else if (na >= tekst.size() || tekst[na] == ' ' || c.back() == ' ') {
      regel = rt::RTrim(c);
    } else if (const size_t blank = c.rfind(' '); blank != std::string::npos) {
      // The word that crosses the end of the line moves whole to the next.
      regel = rt::RTrim(c.substr(0, blank));
    } else {
      regel = c;
    }
    p += regel.size();
  }
  slaBlankOver();
  return tekst.substr(std::min(p, tekst.size()));
}
