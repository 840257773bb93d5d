#include "reports/common/KwartierZinnen.h"

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/RelatieRegel.h"
#include "reports/common/SchrijfHulp.h"
#include "text/Gezindte.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::AaneenOmgezet;
using kwst::Los;
using kwst::LosOmgezet;

namespace {

// A life event and the one that may stand in for it, with the remark
// rubrics of their places and dates.
struct Paar {
  std::string_view label1, label2;
  bool gezindte;  // label2 is followed by the religion's name (baptism)
  int16_t plaats1, dagMaand1, jaar1;
  std::string corr;
  int16_t plaats2, dagMaand2, jaar2;
  int16_t rubriekPlaats1, rubriekDatum1, rubriekPlaats2, rubriekDatum2;
  int16_t rubriekLabel2;  // the remarks after label2 (religion at baptism), 0 none
};

bool heeft(int16_t dagMaand, int16_t jaar) { return dagMaand != 0 || jaar != 0; }

void plaats(int16_t nr) {
  if (nr > 0) LosOmgezet(PlaatsMV77().Naam2(nr));
}

void datum(int16_t dagMaand, int16_t jaar, const std::string& corr) {
  const std::string tekst = DatumAlleenTekst(dagMaand, jaar, corr);
  if (!tekst.empty()) Los(tekst);
}

// The pair as one phrase; spelled out item by item when remarks are written
// and either event has one on its place or date, so that each remark follows
// what it is about.
void paar(const Paar& p, const PersoonMV77& persoon) {
  const int16_t opmCode = persoon.OpmCode();
  auto opm = [&](int16_t rubriek) { OpmerkingRegels(persoon.OpmRecord(), opmCode, rubriek, 0); };
  const bool eerste = p.plaats1 != 0 || heeft(p.dagMaand1, p.jaar1);
  const bool tweede = p.plaats2 != 0 || heeft(p.dagMaand2, p.jaar2);
  // The religion is looked up only for a baptism that is written.
  const std::string label2 =
      tweede ? (p.gezindte ? std::string(p.label2) + GezindteNaam(persoon.Religie()) : std::string(p.label2))
             : std::string();
  const int16_t bits = p.rubriekPlaats1 | p.rubriekDatum1 | p.rubriekPlaats2 | p.rubriekDatum2;
  if (!HuidigeZinOpties().opmerkingen || (opmCode & bits) == 0) {
    if (!eerste && !tweede) return;
    // The comma and the phrase in one buffer, kept with its memory for every
    // person's phrases; the comma needs no escaping in HTML.
    static std::string zin;
    zin.assign(", ");
    VoegDatumPlaatsTekstToe(zin, p.label1, label2, "", p.plaats1, p.dagMaand1, p.jaar1, p.corr, p.plaats2, p.dagMaand2,
                            p.jaar2);
    if (zin.size() > 2) AaneenOmgezet({}, zin);
    return;
  }
  if (p.corr == "T" && heeft(p.dagMaand1, p.jaar1) && heeft(p.dagMaand2, p.jaar2)) {
    Aaneen(", " + std::string(p.label1));
    plaats(p.plaats1);
    opm(p.rubriekPlaats1);
    Los("tussen");
    datum(p.dagMaand1, p.jaar1, p.corr);
    opm(p.rubriekDatum1);
    Los("en");
    plaats(p.plaats2);
    opm(p.rubriekPlaats2);
    datum(p.dagMaand2, p.jaar2, "");
    opm(p.rubriekDatum2);
    return;
  }
  if (eerste) Aaneen(", " + std::string(p.label1));
  plaats(p.plaats1);
  opm(p.rubriekPlaats1);
  datum(p.dagMaand1, p.jaar1, p.corr);
  opm(p.rubriekDatum1);
  if (tweede) {
    AaneenOmgezet(", ", label2);
    if (p.rubriekLabel2 != 0) opm(p.rubriekLabel2);
  }
  plaats(p.plaats2);
  opm(p.rubriekPlaats2);
  datum(p.dagMaand2, p.jaar2, "");
  opm(p.rubriekDatum2);
}

}  // namespace

std::string NummerTekst(int16_t n) { return "[" + std::to_string(n) + "]"; }

void PersoonRegel(int16_t persnr, std::string_view verwijzing) {
  PersoonMV77 p;
  if (p.Lees(persnr)) PersoonRegel(p, persnr, verwijzing);
}

void PersoonRegel(const PersoonMV77& p, int16_t persnr, std::string_view verwijzing) {
  auto opm = [&](int16_t rubriek) { OpmerkingRegels(p.OpmRecord(), p.OpmCode(), rubriek, 0); };
  // The names stand out in HTML.
  const bool html = kwst::IsHtml();
  const std::string_view sterk = html ? "<STRONG>" : "", eindeSterk = html ? "</STRONG>" : "";

  AaneenOmgezet(sterk, p.VoorNaamTrue(), eindeSterk);
  opm(2);
  LosOmgezet(sterk, p.AchterNaamTrue(), eindeSterk);
  if (HuidigeZinOpties().nummers) Los(NummerTekst(persnr));
  opm(1);
  if (!verwijzing.empty()) Los(verwijzing);

  paar({"geb.", "ged.", true, p.GebPlaatsNr(), p.GebDagMaand(), p.GebJaar(), p.GebCorr(), p.DoopPlaatsNr(),
        p.DoopDagMaand(), p.DoopJaar(), 4, 8, 16, 32, 64},
       p);
  if (const std::string beroep = p.beroep(); !beroep.empty()) AaneenOmgezet(", ", beroep);
  opm(2048);
  paar({"overl.", "begr.", false, p.OvlPlaatsNr(), p.OvDagMaand(), p.OvJaar(), p.OvlCorr(), p.BegrPlaatsNr(),
        p.BegrDagMaand(), p.BegrJaar(), 128, 256, 512, 1024, 0},
       p);
}

void OudersVerwijzing(int16_t geslacht, int16_t relnr) {
  if (relnr == 0) return;
  RelatieMV77 relatie;
  if (!relatie.Lees(relnr)) return;
  const int16_t vader = relatie.ManNr();
  const int16_t moeder = relatie.VrouwNr();
  if (vader == 0 && moeder == 0) return;
  Aaneen(geslacht == 1 ? ", dr. van" : ", zn. van");

  PersoonMV77 ouder;
  auto schrijfOuder = [&](int16_t nr) {
    if (nr == 0 || !ouder.Lees(nr)) return false;
    LosOmgezet(ouder.NaamVoluit());
    if (HuidigeZinOpties().nummers) Los(NummerTekst(nr));
    if (const std::string beroep = ouder.beroep(); !beroep.empty()) LosOmgezet(", ", beroep);
    return true;
  };
  if (schrijfOuder(vader) && moeder != 0) Los("en");
  schrijfOuder(moeder);
}
