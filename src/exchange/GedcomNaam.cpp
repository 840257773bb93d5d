#include "exchange/GedcomNaam.h"

#include "text/Gezindte.h"
#include "platform/runtime/Text.h"

namespace gedcom {

GedcomNaam SplitsGedcomNaam(const std::string& naam) {
  GedcomNaam n;
  size_t p1 = naam.find('/');
  if (p1 == std::string::npos || p1 + 1 == naam.size()) {
    n.achternaam = naam;
  } else {
    n.voornaam = naam.substr(0, p1);
    size_t p2 = naam.find('/', p1 + 1);
    if (p2 == std::string::npos) {
      n.achternaam = naam.substr(p1 + 1);
    } else {
      n.achternaam = naam.substr(p1 + 1, p2 - p1 - 1);
      n.rest = naam.substr(p2 + 1);
    }
  }
  bool voornaamIngekort = false;
  n.voornaam = Inkorten(n.voornaam, 30, voornaamIngekort);
  n.achternaam = Inkorten(n.achternaam, 25, n.ingekort);
  n.ingekort = n.ingekort || voornaamIngekort;
  return n;
}

std::string Inkorten(const std::string& waarde, size_t breedte, bool& ingekort) {
  std::string deel = rt::Trim(rt::Left(waarde, static_cast<long>(breedte)));
  ingekort = deel != rt::Trim(waarde);
  return deel;
}

std::string ZoekGedcomCode(Tekenset tekenset, const std::string& tekst) {
  std::string waarde = ConverteerTekenset(tekenset, rt::Trim(tekst));
  std::string code = waarde.size() <= 2 ? waarde : GezindteCode(waarde);
  // An empty value stores blanks like an unknown code does.
  return code.size() < 2 ? "  " : code;
}

}  // namespace gedcom
