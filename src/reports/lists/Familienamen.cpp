/*
 * Counts surnames over person records 2 .. last in a map keyed by the upper-case name, so
 * spellings that differ only in case count together. It then writes the names that reach minimum,
 * and totals of the names present and shown.
 */
#include "reports/lists/Familienamen.h"

#include <map>
#include <string>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "reports/lists/LijstRegel.h"

namespace {

struct Naam {
  std::string gespeld;  // as in the lowest-numbered record that bore it
  int dragers = 0;
};

std::string Meervoud(int n) { return n == 1 ? "naam" : "namen"; }

}  // namespace

void SchrijfFamilienamen(int16_t minimum, const std::function<void(int)>& nieuweNaam) {
  SchrijfRegel("Verdeling familienamen");
  SchrijfRegel("");
  PersoonMV77 persoon;
  const int16_t laatste = persoon.AantalRecords();
  if (nieuweNaam) nieuweNaam(0);
  // Ordered by the character codes of the upper-case form.
  std::map<std::string, Naam> namen;
  for (int nr = 2; nr <= laatste; ++nr) {
    std::string voornaam, achternaam;
    persoon.HeleNaam(static_cast<int16_t>(nr), voornaam, achternaam, "");
    achternaam = rt::Trim(achternaam);
    // try_emplace keeps the first entry, so the spelling shown is the lowest record's; an empty
    // surname is counted under the empty key.
    auto [plaats, nieuw] = namen.try_emplace(rt::UCase(achternaam), Naam{achternaam, 0});
    ++plaats->second.dragers;
    if (nieuw && nieuweNaam) nieuweNaam(static_cast<int>(namen.size()));
  }
  int getoond = 0;
  for (const auto& [sleutel, naam] : namen) {
    // Names below minimum are left out of the list but still count as present.
    if (naam.dragers < minimum) continue;
    SchrijfRegel(naam.gespeld + ": " + rt::CStr(naam.dragers));
    ++getoond;
  }
  const int aanwezig = static_cast<int>(namen.size());
  SchrijfRegel("");
  // E.g. three names present and one shown give "Totaal 3 namen aanwezig." and "Totaal 1 naam
  // gevonden.".
  SchrijfRegel("Totaal " + rt::CStr(aanwezig) + " " + Meervoud(aanwezig) + " aanwezig.");
  SchrijfRegel("Totaal " + rt::CStr(getoond) + " " + Meervoud(getoond) + " gevonden.");
  SchrijfRegel("");
}
