/*
 * Writes each relation of a person in turn: the relation phrase, the partner with an optional
 * parents reference, and the numbered children of that relation. KinderenLijst writes each child's
 * line. Then it writes either a reference to the child's own entry or, when there is none, calls
 * RelatiesEnKinderen for the child's relations only, so the recursion goes one level deep. Remarks
 * are switched off for the children's lines through scoped sentence options and restored for the
 * relations that follow them.
 */
#include "reports/descendants/RelatiesEnKinderen.h"

#include <cstdlib>

#include "records/PersoonMV77.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/RelatieRegel.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"

using kwst::Aaneen;
using kwst::IsHtml;
using kwst::Los;

namespace {

constexpr int16_t kRelatieAlgemeen = 256;

// The line break inside an entry: "<BR>" in HTML, the end of the paragraph
// in text.
void Breuk() { SchrijfTekst(IsHtml() ? "<BR>" : "", kwst::kWaar, kwst::kWaar); }

// Remarks switched on or off for what the scope covers.
ZinOpties MetOpmerkingen(bool aan) {
  ZinOpties opties = HuidigeZinOpties();
  opties.opmerkingen = aan;
  return opties;
}

std::string Volgt(const std::string& label) {
  if (!IsHtml()) return ", volgt " + label;
  return ", volgt <A HREF=\"#" + label + "\">" + label + "</A>";
}

}  // namespace

void RelatiesEnKinderen(int16_t persoon, int16_t vrouw, bool metOuders, bool metKinderen, const EigenEntry& entry) {
  PersoonMV77 p;
  if (!p.Lees(persoon)) return;
  const std::string naam = p.NaamVoluit();
  Huwtab huwtab{};
  const int16_t aantal = p.VulHuwtab(persoon, huwtab);

  RelatieMV77 relatie;
  PersoonMV77 partner;
  bool vorigeAfgesloten = false;  // the previous relation ended in a list or a remark
  // An unreadable relation or partner ends the whole list, not just that relation.
  for (int16_t i = 1; i <= aantal; ++i) {
    if (!relatie.Lees(huwtab[i])) break;
    // vrouw 0 makes the woman of the relation the partner; any other value makes the man the
    // partner.
    const int16_t partnerNr = vrouw == 0 ? relatie.VrouwNr() : relatie.ManNr();
    if (i > 1 && vorigeAfgesloten) {
      // The next relation starts a paragraph of its own that names the
      // person again.
      Breuk();
      Breuk();
      kwst::AaneenOmgezet("", naam);
    }
    Kindtab kinderen{};
    const int16_t aantalKinderen = relatie.VulKindtab(huwtab[i], kinderen);
    const bool lijst = aantalKinderen > 0 && metKinderen;
    const int16_t huwSwPs = relatie.HuwSwPs();
    const int16_t opmRecord = relatie.OpmRecord(), opmCode = relatie.OpmCode();

    if (partnerNr != 0) {
      RelatieRegel(huwtab[i], i, aantal, 0);
      Los(" ");
      PersoonRegel(partnerNr);
      if (!partner.Lees(partnerNr)) break;
      if (metOuders) OudersVerwijzing(static_cast<int16_t>(1 - vrouw), partner.RelNrOuders());
      if (lijst) {
        Breuk();
        Los(huwSwPs != 0 ? "Uit deze relatie:" : "Uit dit huwelijk:");
        KinderenLijst(aantalKinderen, kinderen, entry);
      }
    } else {
      // Without a partner, only the man's side gets "tr." or "tr.(2)"; the woman's side writes
      // nothing before the children.
      if (vrouw == 0) Los(aantal == 1 ? "tr." : "tr.(" + std::to_string(i) + ")");
      if (lijst) {
        Breuk();
        Los("Kinderen:");
        KinderenLijst(aantalKinderen, kinderen, entry);
      }
    }
    vorigeAfgesloten = lijst;
    // Relation remarks count when the absolute code reaches 256, for example -300 or 300. They
    // also make the next relation start a new paragraph.
    if (HuidigeZinOpties().opmerkingen && std::abs(opmCode) >= kRelatieAlgemeen) {
      Breuk();
      OpmerkingRegels(opmRecord, opmCode, -kRelatieAlgemeen, 0);
      vorigeAfgesloten = true;
    }
  }
}

void KinderenLijst(int16_t aantal, const Kindtab& kinderen, const EigenEntry& entry) {
  const bool opmerkingen = HuidigeZinOpties().opmerkingen;
  // A child's line carries no remarks of the child itself.
  ZinOptiesVoor zonder(MetOpmerkingen(false));
  // The list is indented by 2 and each child's text by 3 more, and both are undone. </OL> is
  // written even when an unreadable child stops the list early.
  ZetInspringing(0, 2);
  if (IsHtml()) Aaneen("<OL>");
  PersoonMV77 kind;
  for (int16_t i = 1; i <= aantal; ++i) {
    const int16_t nr = kinderen[i];
    if (!kind.Lees(nr)) break;
    const std::string geslacht = kind.Geslacht();
    kwst::EindeAlinea();
    if (IsHtml()) {
      Aaneen("<LI>");
    } else {
      const std::string nummer = " " + std::to_string(i);
      // Child 3 gives " 3. "; from 10 on, the number fills both places.
      Aaneen(nummer.substr(nummer.size() - 2) + ". ");
    }
    ZetInspringing(0, 3);
    PersoonRegel(nr);
    if (const std::string label = entry(nr); !label.empty()) {
      Aaneen(Volgt(label));
    } else {
      // The caller's remark setting is restored for the child's relations only, inside this scope.
      ZinOptiesVoor terug(MetOpmerkingen(opmerkingen));
      RelatiesEnKinderen(nr, geslacht == "M" ? 0 : 1, false, false, entry);
    }
    ZetInspringing(0, -3);
  }
  if (IsHtml()) Aaneen("</OL>");
  ZetInspringing(0, -2);
}
