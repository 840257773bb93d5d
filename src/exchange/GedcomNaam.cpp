/*
 * Splits a NAME value at its slashes, adds a prefix to a surname, measures what a text field
 * loses, and turns a religion text into its two-character code. Each function works on its
 * arguments alone.
 */
#include "exchange/GedcomNaam.h"

#include "base/CodePage.h"
#include "base/Stuurtekens.h"
#include "platform/runtime/Text.h"
#include "text/Gezindte.h"

namespace gedcom {

GedcomNaam SplitsGedcomNaam(const std::string& naam) {
  GedcomNaam n;
  size_t p1 = naam.find('/');
  // A single slash at the very end, as in "Jan /", does not count: the whole value is the surname.
  n.zonderStrepen = p1 == std::string::npos || p1 + 1 == naam.size();
  if (n.zonderStrepen) {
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
  n.voornaam = rt::Trim(n.voornaam);
  n.achternaam = rt::Trim(n.achternaam);
  return n;
}

GedcomTekst TeBewaren(const std::string& tekst, const std::string& pad, const std::string& waarde, bool benaderd) {
  return {rt::Trim(ZonderStuurtekens(tekst)), pad, waarde, benaderd, HeeftStuurtekens(tekst)};
}

GedcomTekst MetVoorvoegsel(const GedcomTekst& achternaam, const GedcomTekst& voorvoegsel) {
  const std::string vv = rt::Trim(voorvoegsel.tekst);
  const std::string naam = rt::Trim(achternaam.tekst);
  // The prefix must stand as a whole word: it is followed by a blank, or it is the whole name, or
  // it ends in an apostrophe. So "van" leaves "van den Berg" unchanged, but does not match
  // "vanBerg".
  const bool heeftHet = rt::UCase(naam.substr(0, vv.size())) == rt::UCase(vv) &&
                        (naam.size() == vv.size() || naam[vv.size()] == ' ' || vv.ends_with('\''));
  if (vv.empty() || heeftHet) return achternaam;
  GedcomTekst met = achternaam;
  met.tekst = rt::Trim(vv + " " + naam);
  met.benaderd = achternaam.benaderd || voorvoegsel.benaderd;
  met.stuurtekens = achternaam.stuurtekens || voorvoegsel.stuurtekens;
  // The log shows the surname as it was put together.
  met.waarde = met.tekst;
  return met;
}

VeldVerlies VerliesInVeld(std::string_view tekst, size_t breedte, bool eigenBestand) {
  // The length is measured after conversion to the DOS code page, where one letter can take two
  // characters.
  const std::string opgeslagen = rt::Trim(WindowsNaarDos(rt::Trim(tekst)));
  const bool vervangen = VervangtTekens(tekst);
  return {opgeslagen.size() > breedte, vervangen, !vervangen && BenadertTekens(tekst, eigenBestand)};
}

GezindteCodeUitGedcom ZoekGedcomCode(const std::string& tekst) {
  const std::string waarde = rt::Trim(tekst);
  GezindteCodeUitGedcom gezindte;
  // A value of one or two characters is used as the code without a lookup.
  gezindte.code = waarde.size() <= 2 ? waarde : GezindteCode(waarde);
  // The table has the name when the code found gives it back.
  gezindte.nietInTabel = waarde.size() > 2 && rt::UCase(rt::Trim(GezindteNaam(gezindte.code))) != rt::UCase(waarde);
  // An empty value stores blanks like an unknown code does.
  if (gezindte.code.size() < 2) gezindte.code = "  ";
  return gezindte;
}

}  // namespace gedcom
