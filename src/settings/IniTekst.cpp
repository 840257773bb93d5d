/*
 * Turns the text of the settings file into Instellingen and back, driven by the catalogue. Reading
 * starts from the defaults (ZetStandaarden) and then runs LeesTekst. LeesTekst splits the text
 * into lines and tracks the current section. It hands each key=value pair to leesRegel, which
 * finds the catalogue line with Zoek, converts the code page, applies the line's read rule, stores
 * the value and applies the limit. BestandsTekst walks the catalogue in order and opens a header
 * whenever the section changes.
 */
#include "settings/IniTekst.h"

#include <string_view>

#include "base/CodePage.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniCatalogus.h"
#include "settings/IniSleutel.h"

namespace ini {

namespace {

void leesRegel(std::string_view sectie, std::string_view naam, const std::string& tekst, Instellingen& instellingen) {
  auto plaats = Zoek(sectie, naam, kLezen);
  if (!plaats) return;
  const Sleutel& sleutel = *plaats->sleutel;
  // The conversion comes before the rule, so LeegGeeftStandaard tests the converted text.
  std::string waarde = sleutel.dos437 ? DosNaarWindows(tekst) : tekst;
  switch (sleutel.regel) {
    case Regel::Gewoon: break;
    case Regel::AlleenAlsLeeg:
      // The value is taken only while the variable is still empty, so a value already there, from
      // an earlier line or the default, wins.
      if (!AlsTekst(*plaats, instellingen).empty()) return;
      break;
    case Regel::LeegGeeftStandaard:
      if (waarde.empty()) waarde = sleutel.standaard;
      break;
  }
  // A number that does not fit is refused and the earlier value stays; the limit is applied either
  // way.
  ZetTekst(*plaats, waarde, instellingen);
  PasGrensToe(sleutel, instellingen);
}

}  // namespace

void ZetStandaarden(Instellingen& instellingen) {
  for (const Sleutel& sleutel : Catalogus()) {
    if (sleutel.gebruik & kSchrijven) ZetStandaard(sleutel, instellingen);
  }
}

void LeesTekst(const std::string& tekst, Instellingen& instellingen) {
  std::string sectie;
  for (size_t begin = 0; begin < tekst.size();) {
    size_t einde = tekst.find_first_of("\r\n", begin);
    if (einde == std::string::npos) einde = tekst.size();
    const std::string regel = rt::Trim(std::string_view(tekst).substr(begin, einde - begin));
    // A CR LF pair is skipped as one break: in "a\r\nb", einde is 1 and begin becomes 3. At the
    // end of the text, begin passes the size and the loop stops.
    begin = einde + (tekst.compare(einde, 2, "\r\n") == 0 ? 2 : 1);
    if (!regel.empty() && regel[0] == '[') {
      // A lone "[" names nothing and leaves the section as it was.
      if (regel.size() >= 2) sectie = rt::Trim(std::string_view(regel).substr(1, regel.size() - 2));
      continue;
    }
    auto is = regel.find('=');
    if (is == std::string::npos) continue;
    std::string naam = rt::Trim(std::string_view(regel).substr(0, is));
    // Only the first '=' splits the line, so a value may itself hold '='.
    if (!naam.empty()) leesRegel(sectie, naam, rt::Trim(std::string_view(regel).substr(is + 1)), instellingen);
  }
}

Instellingen UitTekst(const std::string& tekst) {
  Instellingen instellingen;
  ZetStandaarden(instellingen);
  LeesTekst(tekst, instellingen);
  return instellingen;
}

std::string BestandsTekst(const Instellingen& instellingen) {
  std::string tekst;
  std::string_view sectie;
  auto regel = [&](const std::string& inhoud) { tekst += inhoud + "\r\n"; };
  for (const Sleutel& sleutel : Catalogus()) {
    if (!(sleutel.gebruik & kSchrijven)) continue;
    if (sleutel.sectie != sectie) {
      // A blank line comes between sections, not before the first.
      if (!sectie.empty()) regel("");
      sectie = sleutel.sectie;
      regel("[" + std::string(sectie) + "]");
    }
    VoorElkePlaats(sleutel, [&](const Plaats& plaats) {
      std::string waarde = AlsTekst(plaats, instellingen);
      // Only the entries of a list that hold something, under their numbers.
      if (plaats.index != 0 && waarde.empty()) return;
      std::string naam(sleutel.naam);
      if (plaats.index != 0) naam += rt::CStr(plaats.index);
      if (sleutel.dos437) waarde = WindowsNaarDos(waarde);
      regel(naam + "=" + waarde);
    });
  }
  return tekst;
}

}  // namespace ini
