#include "reports/common/KwartierZinnen.h"

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "reports/ahnentafel/KwstParameters.h"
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

std::string VolgLetter(int16_t n, int16_t genummerd, const std::string& label) {
  if (genummerd == 0) return label;
  if (n >= 1 && n <= 26) return label + static_cast<char>('a' + n - 1);
  if (n >= 27 && n <= 29) return label + "a" + static_cast<char>('a' + n - 27);
  return label;
}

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

int16_t uitvoer_relaties(int16_t huidige_persoon, int16_t huidige_relatie, int16_t pers_geslacht,
                         int16_t uitvoer_met_ouders) {
  PersoonMV77 persoon;
  if (!persoon.Lees(huidige_persoon)) return 0;
  return uitvoer_relaties_gelezen(persoon, huidige_persoon, huidige_relatie, pers_geslacht, uitvoer_met_ouders);
}

int16_t uitvoer_relaties_gelezen(const PersoonMV77& gelezen, int16_t huidige_persoon, int16_t huidige_relatie,
                                 int16_t pers_geslacht, int16_t uitvoer_met_ouders) {
  int16_t uitkomst = 1;
  PersoonMV77 persoon = gelezen;  // a continuation record is read into the copy
  Huwtab huwtab{};
  const int16_t aantal = persoon.VulHuwtabGelezen(huidige_persoon, huwtab);
  if (aantal == 0 || (aantal == 1 && uitvoer_met_ouders != 0)) return 1;

  RelatieMV77 relatie;
  PersoonMV77 partnerRecord;
  for (int16_t k = 1; k <= aantal; ++k) {
    const int16_t nr = huwtab[k];
    // The relation the caller writes itself needs no reading here.
    if (nr > 0 && nr == huidige_relatie) {
      uitkomst = k;
      continue;
    }
    if (nr <= 0 || !relatie.Lees(nr)) continue;
    const int16_t partner = pers_geslacht == 0 ? relatie.VrouwNr() : relatie.ManNr();
    if (partner != 0) {
      RelatieRegel(nr, k, aantal, kwst::kWaar);
      Los(" ");
      PersoonRegel(partner);
      partnerRecord.Lees(partner);
      OudersVerwijzing(static_cast<int16_t>(1 - pers_geslacht), partnerRecord.RelNrOuders());
    }
  }
  return uitkomst;
}

void BroersZussen(const Kindtab& kindtab, int16_t persnr, int16_t soort, const std::string& label) {
  const KwstParameters& kp = KP();
  PersoonMV77 kind;
  for (int16_t j = 1; j <= 29 && kindtab[j] != 0 && kp.ProbandNr != 0; ++j) {
    if (kindtab[j] == persnr && persnr != kp.ProbandNr) continue;
    if (!kind.Lees(kindtab[j])) return;
    const int16_t opmRecord = kind.OpmRecord();
    const int16_t opmCode = kind.OpmCode();
    const int16_t geslacht = kind.Geslacht() == "V" ? 1 : 0;

    kwst::EindeAlinea();
    if (kwst::IsHtml()) kwst::Regel("<BR>");
    const std::string lab = VolgLetter(j, kindtab[2] != 0 ? kwst::kWaar : 0, label);
    const auto lengte = static_cast<int16_t>(lab.size());
    if (soort == 0) {
      if (lengte < 6) ZetInspringing(kwst::kWaar, static_cast<int16_t>(6 - lengte));
    } else {
      ZetInspringing(kwst::kWaar, label.size() < 6 ? int16_t{8} : static_cast<int16_t>(label.size() + 2));
    }
    Aaneen(lab + ".");
    ZetInspringing(0, static_cast<int16_t>(lengte + 2));
    PersoonRegel(kindtab[j]);
    uitvoer_relaties(kindtab[j], 1, geslacht, 0);
    Aaneen(".");
    ZetInspringing(kwst::kWaar, lengte > 6 ? static_cast<int16_t>(lengte + 4) : int16_t{10});

    if (kp.KwOokOpm != 0) {
      const bool lijst = kwst::IsHtml() && (opmCode & 4096) != 0;
      if (lijst) kwst::Regel("<UL>");
      OpmerkingRegels(opmRecord, opmCode, 4096, kwst::kWaar);
      if (lijst) kwst::Regel("</UL>");
    }
  }
}
