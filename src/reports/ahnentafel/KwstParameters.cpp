#include "reports/ahnentafel/KwstParameters.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

namespace {

constexpr std::string_view kRand = std::string_view(" \0", 2);

}  // namespace

bool IsBlanco(std::string_view tekst) { return tekst.find_first_not_of(kRand) == std::string_view::npos; }

std::string Getrimd(std::string_view tekst) {
  const size_t begin = tekst.find_first_not_of(kRand);
  if (begin == std::string_view::npos) return {};
  return std::string(tekst.substr(begin, tekst.find_last_not_of(kRand) - begin + 1));
}

std::string CopyrightRegel() {
  IniClass ini;
  return "Copyright (" + std::to_string(rt::Now().year) + ") " +
         rt::LTrim(ini.IniWaarde("Gebruiker", "Voornaam") + " " + ini.IniWaarde("Gebruiker", "Naam"));
}

std::string JaNee(bool waar) { return waar ? "J" : "N"; }

HtmlKaderTeksten KwstKaderTeksten(const std::string& voornaam, const std::string& achternaam) {
  const KwstParameters& kp = KP();
  return {"Kwartierstaat",
          voornaam,
          achternaam,
          kp.KwTitelTekst.Tekst(),
          {kp.KwInleiding1.Tekst(), kp.KwInleiding2.Tekst(), kp.KwInleiding3.Tekst()},
          kp.KwCopyrightTekst.Tekst(),
          kp.KwMaakTekst.Tekst(),
          kp.KwEmailAdres.Tekst(),
          kp.KwEmailTekst.Tekst(),
          kp.KwHomePageURL.Tekst(),
          kp.KwURLLabelTekst.Tekst(),
          kp.KwURLTekstTekst.Tekst(),
          kp.KwPWRHomeURL.Tekst(),
          kp.KwPWRHomeTekst.Tekst()};
}
