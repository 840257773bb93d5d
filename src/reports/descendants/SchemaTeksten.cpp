/*
 * Turns a person's records into the texts a descendant chart prints, following the options in
 * GP(). The name and date methods read the person into persoon_, and Partner and RelatieJaar read
 * the relation into relatie_, on every call. These members therefore hold whatever was read last
 * and carry nothing from one call to the next.
 */
#include "reports/descendants/SchemaTeksten.h"

#include <algorithm>

#include "dates/Datum.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenNummer.h"
#include "reports/descendants/GenParameters.h"

// HTML output is fixed when the object is made: a nonzero GenHtmlUitvoer turns it on.
SchemaTeksten::SchemaTeksten() : gp_(GP()), html_(GP().GenHtmlUitvoer != 0) {}

std::string SchemaTeksten::NummerTekst(int16_t n) { return "[" + rt::Trim(rt::CStr(n)) + "]"; }

std::string SchemaTeksten::Label(int node) {
  const GenBoom& boom = GB();
  return GenNummer(boom.GenKenmerk[node], boom.GenVolgNr[node], 0);
}

std::string SchemaTeksten::Voornamen(const std::string& voornamen, bool alleenEersteVoorletter) const {
  switch (gp_.GenVoorNamen) {
    // Choice 1 keeps the text up to the first blank; without a blank find answers npos and the
    // whole text is kept.
    case 1: return voornamen.substr(0, voornamen.find(' '));
    case 2: {
      if (voornamen.empty()) return {};
      // Choice 2 gives initials, e.g. "Jan Piet" gives "J.P.", or "J." when only the first is
      // asked.
      std::string letters = voornamen.substr(0, 1) + ".";
      if (alleenEersteVoorletter) return letters;
      // Stopping one short of the end keeps a trailing blank from adding a lone ".".
      for (size_t i = 0; i + 1 < voornamen.size(); ++i) {
        if (voornamen[i] == ' ') letters += voornamen.substr(i + 1, 1) + ".";
      }
      return letters;
    }
    default: return voornamen;
  }
}

namespace {

// A negative length counts as 0 and gives an empty text.
std::string Afgekapt(const std::string& tekst, int16_t lengte) {
  return tekst.substr(0, static_cast<size_t>(std::max<int16_t>(lengte, 0)));
}

}  // namespace

int SchemaTeksten::SchrijfNaamInCel(int16_t persnr, SchemaCel& cel, int pos) {
  if (!persoon_.Lees(persnr)) return pos;
  // Each part moves pos past itself and one blank; parts beyond the cell are dropped by the cell
  // but still move pos on.
  auto deel = [&](const std::string& tekst) {
    pos = cel.Schrijf(pos, tekst);
    pos = cel.Schrijf(pos, " ");
  };
  if (gp_.GenVoorNamen > 0) deel(Afgekapt(Voornamen(persoon_.VoorNaamTrue(), false), gp_.GenPosVNamen));
  if (gp_.GenPosANamen > 0) deel(Afgekapt(persoon_.AchterNaamTrue(), gp_.GenPosANamen));
  if (gp_.GenOokPrsNrs != 0) deel(NummerTekst(persnr));
  return pos;
}

std::string SchemaTeksten::SchemaNaamTekst(int16_t persnr) {
  if (!persoon_.Lees(persnr)) return {};
  const std::string voornamen =
      gp_.GenVoorNamen > 0 ? Afgekapt(Voornamen(persoon_.VoorNaamTrue(), false), gp_.GenPosVNamen) : "";
  const std::string achternaam = gp_.GenPosANamen > 0 ? Afgekapt(persoon_.AchterNaamTrue(), gp_.GenPosANamen) : "";
  const std::string nummer = gp_.GenOokPrsNrs != 0 ? NummerTekst(persnr) : "";
  // The parts are joined with single blanks even when some are off, e.g. surname "Jansen" and
  // number 12 without first names gives " Jansen [12]".
  return voornamen + " " + achternaam + " " + nummer;
}

std::string SchemaTeksten::SchemaDatumTekst(int16_t persnr) {
  if (gp_.GenToonDatums == 0 || !persoon_.Lees(persnr)) return {};
  if (gp_.GenToonDatums == 1) {
    // Choice 1 shows years only, taking baptism when birth is 0 and burial when death is 0; an
    // unknown year becomes four blanks, as in "1900-    ".
    const int16_t geboren = persoon_.GebJaar() != 0 ? persoon_.GebJaar() : persoon_.DoopJaar();
    const int16_t overleden = persoon_.OvJaar() != 0 ? persoon_.OvJaar() : persoon_.BegrJaar();
    const std::string b = geboren != 0 ? rt::Trim(rt::CStr(geboren)) : "    ";
    const std::string d = overleden != 0 ? rt::Trim(rt::CStr(overleden)) : "    ";
    return b + "-" + d;
  }
  const std::string g =
      DatumPlaatsTekst("geb.", "ged.", "", persoon_.GebPlaatsNr(), persoon_.GebDagMaand(), persoon_.GebJaar(),
                       persoon_.GebCorr(), persoon_.DoopPlaatsNr(), persoon_.DoopDagMaand(), persoon_.DoopJaar());
  const std::string o =
      DatumPlaatsTekst("overl.", "begr.", "", persoon_.OvlPlaatsNr(), persoon_.OvDagMaand(), persoon_.OvJaar(),
                       persoon_.OvlCorr(), persoon_.BegrPlaatsNr(), persoon_.BegrDagMaand(), persoon_.BegrJaar());
  // An empty death part is left off together with its blank.
  return o.empty() ? g : g + " " + o;
}

std::vector<int16_t> SchemaTeksten::Relaties(int16_t persnr) {
  Huwtab huwtab{};
  const int16_t aantal = persoon_.VulHuwtab(persnr, huwtab);
  // Slot 0 of the table is no relation: slots 1 .. aantal are copied out.
  return {huwtab.begin() + 1, huwtab.begin() + 1 + aantal};
}

int16_t SchemaTeksten::Partner(int16_t relnr, int16_t persnr) {
  if (relnr <= 0 || !relatie_.Lees(relnr)) return 0;
  // Whoever is not the man gets the man, so a persnr in neither role also answers ManNr.
  return relatie_.ManNr() == persnr ? relatie_.VrouwNr() : relatie_.ManNr();
}

int16_t SchemaTeksten::RelatieJaar(int16_t relnr) {
  if (relnr <= 0 || !relatie_.Lees(relnr)) return 0;
  if (relatie_.WetHuwJaar() != 0) return relatie_.WetHuwJaar();
  if (relatie_.KHuwJaar() != 0) return relatie_.KHuwJaar();
  return relatie_.OtrJaar();
}
