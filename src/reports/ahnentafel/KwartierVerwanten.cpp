/*
 * Writes the relatives an ahnentafel entry names besides its person, through the kwst text writer,
 * so the order of the calls is the order of the text. uitvoer_relaties reads the person and hands
 * the record to uitvoer_relaties_gelezen, which walks the person's relation table and writes each
 * other relation with its partner and the partner's parents. BroersZussen writes each child of a
 * table as a lettered entry and calls uitvoer_relaties for that child.
 */
#include "reports/ahnentafel/KwartierVerwanten.h"

#include "records/PersoonMV77.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/RelatieRegel.h"
#include "reports/common/SchrijfHulp.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::Los;

// Worked case: n 3 gives the label plus "c", and n 28 gives the label plus "ab". Beyond 29 the
// bare label comes back.
std::string VolgLetter(int16_t n, int16_t genummerd, const std::string& label) {
  if (genummerd == 0) return label;
  if (n >= 1 && n <= 26) return label + static_cast<char>('a' + n - 1);
  if (n >= 27 && n <= 29) return label + "a" + static_cast<char>('a' + n - 27);
  return label;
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
  // Nothing is written when there is no relation, or when the one relation is the parents'
  // relation the caller already writes.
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
    // pers_geslacht 0 takes the wife as the partner, any other value takes the husband. The
    // partner's parents are then written for the opposite sex.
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
  // At most 29 children are listed, which is the last index VolgLetter letters. Nothing is written
  // without a proband.
  for (int16_t j = 1; j <= 29 && kindtab[j] != 0 && kp.ProbandNr != 0; ++j) {
    if (kindtab[j] == persnr && persnr != kp.ProbandNr) continue;
    // A child that cannot be read ends the whole listing, not just that entry.
    if (!kind.Lees(kindtab[j])) return;
    const int16_t opmRecord = kind.OpmRecord();
    const int16_t opmCode = kind.OpmCode();
    const int16_t geslacht = kind.Geslacht() == "V" ? 1 : 0;

    kwst::EindeAlinea();
    if (kwst::IsHtml()) kwst::Regel("<BR>");
    // Children are lettered only when the table holds a second child, so an only child gets the
    // bare label.
    const std::string lab = VolgLetter(j, kindtab[2] != 0 ? kwst::kWaar : 0, label);
    const auto lengte = static_cast<int16_t>(lab.size());
    if (soort == 0) {
      // With soort 0, labels shorter than 6 are indented by the difference, so the label ends in
      // column 6.
      if (lengte < 6) ZetInspringing(kwst::kWaar, static_cast<int16_t>(6 - lengte));
    } else {
      ZetInspringing(kwst::kWaar, label.size() < 6 ? int16_t{8} : static_cast<int16_t>(label.size() + 2));
    }
    Aaneen(lab + ".");
    ZetInspringing(0, static_cast<int16_t>(lengte + 2));
    PersoonRegel(kindtab[j]);
    uitvoer_relaties(kindtab[j], 1, geslacht, 0);
    Aaneen(".");
    // This hanging indent places the following remark lines under the child's text.
    ZetInspringing(kwst::kWaar, lengte > 6 ? static_cast<int16_t>(lengte + 4) : int16_t{10});

    if (kp.KwOokOpm != 0) {
      // In HTML the remark lines are wrapped in a list only when bit 4096 of the remark code is
      // set.
      const bool lijst = kwst::IsHtml() && (opmCode & 4096) != 0;
      if (lijst) kwst::Regel("<UL>");
      OpmerkingRegels(opmRecord, opmCode, 4096, kwst::kWaar);
      if (lijst) kwst::Regel("</UL>");
    }
  }
}
