#include "reports/common/SchrijfHulp.h"

namespace kwst {

namespace {

// The joined text of one call, in a buffer kept between calls.
std::string_view samen(std::string_view voor, std::string_view tekst, std::string_view na) {
  static std::string zin;
  zin.assign(voor);
  if (IsHtml()) {
    VoegHtmlTekstToe(zin, tekst);
  } else {
    zin += tekst;
  }
  zin += na;
  return zin;
}

}  // namespace

void AaneenOmgezet(std::string_view voor, std::string_view tekst, std::string_view na) {
  if (voor.empty() && na.empty() && !IsHtml()) return Aaneen(tekst);
  Aaneen(samen(voor, tekst, na));
}

void LosOmgezet(std::string_view voor, std::string_view tekst, std::string_view na) {
  if (voor.empty() && na.empty() && !IsHtml()) return Los(tekst);
  Los(samen(voor, tekst, na));
}

}  // namespace kwst
