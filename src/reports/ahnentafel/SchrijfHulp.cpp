#include "reports/ahnentafel/SchrijfHulp.h"

namespace kwst {

namespace {

// The joined text of one call, in a buffer kept between calls.
std::string_view samen(std::string_view voor, std::string_view tekst) {
  static std::string zin;
  zin.assign(voor);
  if (IsHtml()) {
    zin += HtmlTekst(tekst);
  } else {
    zin += tekst;
  }
  return zin;
}

}  // namespace

void AaneenOmgezet(std::string_view voor, std::string_view tekst) { Aaneen(samen(voor, tekst)); }

void LosOmgezet(std::string_view voor, std::string_view tekst) {
  if (voor.empty() && !IsHtml()) return Los(tekst);
  Los(samen(voor, tekst));
}

}  // namespace kwst
