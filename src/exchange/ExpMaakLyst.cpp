/*
 * Writes the list of selected persons and relations while the form activates, then closes the form
 * through its own OK handler. While it writes, the counter fields show the position in the
 * selection and the record number just read. Each field is refreshed after it changes, so the
 * display updates during the loop. ToonExpSelectie shows the form modally and afterwards opens the
 * written file in the viewer.
 */
#include "exchange/ExpMaakLyst.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "exchange/ExpSelectie.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "text/TekstSchrijver.h"
#include "viewer/ToonBestand.h"

namespace {

// -1 is the true value for SchrijfTekst's two flags, and 0 is false.
constexpr int16_t kWaar = -1;
constexpr const char* kBestand = "EXP_LYST.TXT";

// First names and surname, as the list shows a person.
std::string Naam(const PersoonMV77& persoon) {
  // LTrim drops the leading blank that an empty first name leaves.
  return rt::LTrim(persoon.VoorNaamTrue() + " " + persoon.AchterNaamTrue());
}

}  // namespace

ExpMaakLyst::ExpMaakLyst() : Form("ExpMaakLyst") {
  OKButton.Click = Bind(&ExpMaakLyst::OKButton_Click);
  BackButton.Click = Bind(&ExpMaakLyst::BackButton_Click);
}

void ExpMaakLyst::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Export - Lijst geselecteerde records schrijven");
  GeduldLabel.SetVisible(true);
}

void ExpMaakLyst::Form_Activate() {
  Personen.SetText("");
  PersoonsNr.SetText("");
  Refresh();
  RapportUitvoer lijst(TijdelijkPad(kBestand), RapportUitvoer::Kaarten);
  // If the list file cannot be opened, the form unloads before anything is written.
  if (!lijst.Open()) return forms::Unload(*this);
  SchrijfTekst("Geselecteerde Persoonsrecords:", kWaar, kWaar);
  SchrijfTekst("", kWaar, kWaar);
  schrijfPersonen();
  SchrijfTekst("", kWaar, kWaar);
  SchrijfTekst("", kWaar, kWaar);
  SchrijfTekst("Geselecteerde Relatierecords:", kWaar, kWaar);
  SchrijfTekst("", kWaar, kWaar);
  schrijfRelaties();
  SchrijfTekst("", kWaar, kWaar);
  lijst.SluitGoed();
  GeduldLabel.SetVisible(false);
  GeduldLabel.Refresh();
  // Acting as OK closes the window by itself once the list is done.
  OKButton_Click();
}

// An entry whose record cannot be read keeps its number on a line of its
// own, so that the next entry does not run on after it.
void ExpMaakLyst::schrijfPersonen() {
  const Selectielijst& lijst = GeselecteerdePersonen();
  // Unlike the export loop, this walks every slot up to kSelectieMaximum and skips entries of 0 or
  // less, rather than stopping at the first one.
  for (int s = 0; s < kSelectieMaximum; ++s) {
    const int16_t nr = lijst[s];
    if (nr <= 0) continue;
    Personen.SetText(rt::CStr(s + 1));
    Personen.Refresh();
    // The number is written with the first flag at 0, so the name follows it; the next call with
    // kWaar ends the line.
    SchrijfTekst(rt::CStr(nr) + ":", 0, 0);
    PersoonMV77 persoon;
    if (!persoon.Lees(nr)) {
      SchrijfTekst("", kWaar, 0);
      continue;
    }
    PersoonsNr.SetText(rt::CStr(nr));
    PersoonsNr.Refresh();
    SchrijfTekst(persoon.IsVolgRecord() ? "<volgrecord>" : Naam(persoon), kWaar, 0);
  }
}

// A partner whose record cannot be read is written as an unknown one.
void ExpMaakLyst::schrijfRelaties() {
  const Selectielijst& lijst = GeselecteerdeRelaties();
  for (int s = 0; s < kSelectieMaximum; ++s) {
    const int16_t nr = lijst[s];
    if (nr <= 0) continue;
    Relaties.SetText(rt::CStr(s + 1));
    Relaties.Refresh();
    SchrijfTekst(rt::CStr(nr) + ":", 0, 0);
    RelatieMV77 relatie;
    if (!relatie.Lees(nr)) {
      SchrijfTekst("", kWaar, 0);
      continue;
    }
    RelatieNr.SetText(rt::CStr(nr));
    RelatieNr.Refresh();
    if (relatie.IsVolgRecord()) {
      SchrijfTekst("<volgrecord>", kWaar, 0);
      continue;
    }
    const int16_t man = relatie.ManNr();
    const int16_t vrouw = relatie.VrouwNr();
    PersoonMV77 persoon;
    // When the man's number is 0 or his record is unreadable, "N.N. x" takes his place. The
    // woman's name then ends the line.
    SchrijfTekst(man > 0 && persoon.Lees(man) ? rt::LTrim(Naam(persoon) + " x") : "N.N. x", 0, 0);
    SchrijfTekst(vrouw > 0 && persoon.Lees(vrouw) ? Naam(persoon) : "N.N.", kWaar, 0);
  }
}

void ExpMaakLyst::OKButton_Click() { forms::Unload(*this); }

void ExpMaakLyst::BackButton_Click() {
  // Only Back sets HM().PersNr to -1; OK leaves it as it is.
  HM().PersNr = -1;
  forms::Unload(*this);
}

void ToonExpSelectie() {
  // A modal Show returns only after the form has unloaded, so the viewer opens the finished list.
  forms::get<ExpMaakLyst>().Show(forms::vbModal);
  ToonBestand(TijdelijkPad(kBestand), "Exporteren - Geselecteerde records");
}
