#include "reports/lists/Kaarten.h"

#include "base/Opmaak.h"
#include "dates/Datum.h"
#include "platform/runtime/Number.h"
#include "text/TekstSchrijver.h"

std::string DatumTekst(int16_t dagMaand, int16_t jaar) {
  return DatumPlaatsTekst("", "", "", -1, dagMaand, jaar, "", 0, 0, 0);
}

std::string DatumCorrTekst(const std::string& corr) {
  if (corr == "N") return "n\xE1";
  if (corr == "V") return "v\xF3\xF3r";
  if (corr == "C") return "circa";
  return "";
}

std::string MetSpatie(const std::string& tekst) { return tekst.empty() ? "" : tekst + " "; }

std::string NrVeld(int16_t nr) { return nr == 0 ? std::string(6, ' ') : NrOpmaak(nr, 6, "R"); }

std::string Label(const std::string& woord) { return VulAan(woord, 17, " ") + ": "; }

void SchrijfKaartKop(const std::string& label, int16_t nr) {
  SchrijfTekst(VulAan(label, 17, " ") + ":    ", 0, -1);
  std::string getal = rt::CStr(nr);
  std::string tekst = getal;
  tekst.resize(40, ' ');
  SchrijfTekst(tekst + getal, -1, -1);
}

bool KaartReeks(int16_t& van, int16_t& tot, int16_t laatste) {
  if (van < 2) van = 2;
  if (tot > laatste) tot = laatste;
  return tot >= van;
}
