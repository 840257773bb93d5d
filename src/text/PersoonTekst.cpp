/*
 * Builds the running text of a person: PersoonTekst writes names, number and two event pairs, each
 * through paarTekst, and PartnerTekst walks the person's relation table, adding RelatieTekst's
 * phrase and the partner's PersoonTekst for each relation. PersInfoTekst joins both and picks the
 * partner side from the sex. PersoonTekst sets PersNr to each person it writes, so a partner list
 * leaves it at the last partner written. PersoonNaam stands apart and fills the fields beside a
 * number.
 */
#include <string_view>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "dates/Datum.h"
#include "dates/Gebeurtenis.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "text/Gezindte.h"
#include "text/PersoonTekst.h"
#include "text/RelatieTekst.h"

namespace {

constexpr std::string_view kGeenGegevens = "<< Geen gegevens gevonden >>";

// An event and the one that may stand in for it (birth and baptism, death and
// burial), with the remark categories of their places and dates.
struct Paar {
  // label2 introduces the second event; opmerkingen is the mask of OpmCode bits that belong to
  // this pair.
  std::string label1, label2;
  Gebeurtenis eerste;
  std::string corr;
  Gebeurtenis tweede;
  int16_t opmerkingen;
};

// The pair as one phrase; spelled out event by event when either has a remark
// on its place or date, so that the reader knows what the remark is about.
std::string paarTekst(const Paar& p, int16_t opmCode) {
  // No remark on this pair: DatumPlaatsTekst writes both events as one phrase, and an empty phrase
  // adds not even the comma.
  if ((opmCode & p.opmerkingen) == 0) {
    std::string zin = DatumPlaatsTekst(p.label1, p.label2, "", p.eerste.plaats, p.eerste.dagMaand, p.eerste.jaar,
                                       p.corr, p.tweede.plaats, p.tweede.dagMaand, p.tweede.jaar);
    return zin.empty() ? zin : ", " + zin;
  }
  std::string tekst;
  // With corr "T" and both dates, the first event's place is named once and its date placed
  // between the two dates.
  if (p.corr == "T" && p.eerste.heeftDatum() && p.tweede.heeftDatum()) {
    tekst += ", " + p.label1;
    if (p.eerste.plaats > 0) tekst += " " + PlaatsMV77().Naam2(p.eerste.plaats);
    tekst += " tussen";
    tekst += PlaatsEnDatum(p.eerste, false, p.corr);
    tekst += " en";
    tekst += PlaatsEnDatum(p.tweede, p.tweede.plaats > 0, "");
    return tekst;
  }
  if (p.eerste.heeftGegevens()) tekst += ", " + p.label1 + PlaatsEnDatum(p.eerste, p.eerste.plaats > 0, p.corr);
  if (p.tweede.heeftGegevens()) tekst += ", " + p.label2 + PlaatsEnDatum(p.tweede, p.tweede.plaats > 0, "");
  return tekst;
}

}  // namespace

std::string PersInfoTekst(int16_t persoonNr) {
  HM().PersNr = persoonNr;
  PersoonMV77 persoon;
  if (!persoon.Lees(persoonNr)) return std::string(kGeenGegevens);
  // Anything but "M", also an empty sex, lists the men of the relations.
  const int16_t kant = persoon.Geslacht() == "M" ? 0 : 1;
  return PersoonTekst(persoonNr) + PartnerTekst(persoonNr, kant);
}

std::string PersoonTekst(int16_t persoonNr) {
  HM().PersNr = persoonNr;
  PersoonMV77 p;
  if (!p.Lees(persoonNr)) return std::string(kGeenGegevens);

  std::string tekst = p.VoorNaamTrue() + " " + p.AchterNaamTrue() + "(" + rt::CStr(persoonNr) + ")";
  tekst += paarTekst({"geb.",
                      "ged." + GezindteNaam(p.Religie()),
                      {p.GebPlaatsNr(), p.GebDagMaand(), p.GebJaar()},
                      p.GebCorr(),
                      {p.DoopPlaatsNr(), p.DoopDagMaand(), p.DoopJaar()},
                      4 | 8 | 16 | 32},
                     p.OpmCode());
  if (std::string beroep = p.beroep(); !beroep.empty()) tekst += ", " + beroep;
  tekst += paarTekst({"overl.",
                      p.BegrCrem() ? "crematie" : "begr.",
                      {p.OvlPlaatsNr(), p.OvDagMaand(), p.OvJaar()},
                      p.OvlCorr(),
                      {p.BegrPlaatsNr(), p.BegrDagMaand(), p.BegrJaar()},
                      128 | 256 | 512 | 1024},
                     p.OpmCode());
  return tekst;
}

std::string PartnerTekst(int16_t persoonNr, int16_t kant) {
  HM().PersNr = persoonNr;
  PersoonMV77 persoon;
  if (!persoon.Lees(persoonNr)) return {};
  Huwtab huwtab{};
  // The count also bounds the loop; slots beyond it are not looked at.
  const int16_t aantal = persoon.VulHuwtab(persoonNr, huwtab);

  std::string tekst;
  RelatieMV77 relatie;
  for (int16_t i = 1; i <= aantal; ++i) {
    const int16_t relatieNr = huwtab[i];
    // A relation that cannot be read has no partner to show; the partners of
    // the other relations are still listed.
    if (relatieNr <= 0 || !relatie.Lees(relatieNr)) continue;
    const int16_t partner = kant == 0 ? relatie.VrouwNr() : relatie.ManNr();
    // Skipped relations still count in i and aantal, so the sequence marks follow the table.
    if (relatieNr == 1 || partner == 0) continue;
    tekst += RelatieTekst(relatieNr, i, aantal) + " ";
    tekst += " " + PersoonTekst(partner);
    // persoon is read again only to tell whether the partner's record exists; the table is already
    // filled.
    if (!persoon.Lees(partner)) tekst += "<<Geen partnergegevens gevonden>>";
  }
  return tekst;
}

void PersoonNaam(int16_t persoonNr, std::string& voorNamen, std::string& achterNaam, std::string& nrTekst) {
  nrTekst = NrTekst(persoonNr);
  voorNamen.clear();
  achterNaam.clear();
  // Number 0 leaves both names empty and reads nothing.
  if (persoonNr == 0) return;
  PersoonMV77 persoon;
  if (persoon.Lees(persoonNr)) {
    voorNamen = persoon.VoorNaamTrue();
    achterNaam = persoon.AchterNaamTrue();
  } else {
    voorNamen = achterNaam = "?????";
  }
}
