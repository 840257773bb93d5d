#include "reports/lists/LijstRegel.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kWaar = -1;

}  // namespace

std::string RecordVerwijzing(char soort, int16_t nr) {
  std::string getal = rt::CStr(nr < 0 ? -nr : nr);
  if (getal.size() < 5) getal.insert(0, 5 - getal.size(), ' ');
  return std::string(1, soort) + ":" + getal;
}

void SchrijfRegel(const std::string& regel) { SchrijfTekst(regel, kWaar, kWaar); }

void SchrijfRegel(const std::string& kop, const std::string& tekst) {
  const int16_t marge = HM().HangInspr;
  // Ending in a blank and joined, the kop is written whole: nothing is held
  // back to come after the margin.
  SchrijfTekst(kop, 0, kWaar);
  ZetInspringing(kWaar, static_cast<int16_t>(kop.size()));
  SchrijfTekst(tekst, kWaar, kWaar);
  ZetInspringing(kWaar, marge);
}
