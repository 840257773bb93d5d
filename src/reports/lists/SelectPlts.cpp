/*
 * Lists events that took place in one place. Leaving the place name field checks it with
 * ControleerPlaats, which fills the code and province labels. OKButton_Click reads that code and
 * the ticked event boxes. SchrijfPlaatsSelectie then scans the person file and next the relation
 * file, writing a line per matching event to a temporary list file. The file is shown when it
 * closed well and the counts were read, and clicking an event's label toggles its check box.
 */
#include "reports/lists/SelectPlts.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "fields/PlaatsControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/DatumVeld.h"
#include "reports/lists/LijstRegel.h"
#include "viewer/ToonBestand.h"
#include "records/RecordInhoud.h"

namespace {

constexpr int16_t kNietToevoegen = -1;

// A line is written only when the event is searched and its place code equals code: the record
// reference, then the label, then the date. E.g. person 12 born there gives the 'P' 12 reference
// followed by " Geb:  " and the birth date.
void Treffer(char soort, int nr, bool gezocht, int16_t plaats, int16_t code, const char* label,
             const std::string& datum) {
  if (gezocht && plaats == code) SchrijfRegel(RecordVerwijzing(soort, static_cast<int16_t>(nr)) + label + datum);
}

}  // namespace

bool SchrijfPlaatsSelectie(int16_t code, const PlaatsGebeurtenissen& w) {
  // The person file is opened only when a person event is chosen; the relation block below follows
  // the same rule.
  if (w.geb || w.doop || w.ov || w.begr) {
    PersoonMV77 p;
    const int16_t laatste = p.AantalRecords();
    // An unreadable count returns at once, so relations are not searched and no closing line is
    // written.
    if (records::AantalOnleesbaar(laatste, records::Bestand::Personen)) return false;
    for (int nr = 2; nr <= laatste; ++nr) {
      HM().PersNr = static_cast<int16_t>(nr);
      // Records 2 up to the count are read, and those that fail to read or for which IsVolgRecord
      // holds are skipped. HM().PersNr tracks the record being scanned.
      if (!p.Lees(static_cast<int16_t>(nr)) || p.IsVolgRecord()) continue;
      Treffer('P', nr, w.geb, p.GebPlaatsNr(), code, " Geb:  ", p.GebDatum10());
      Treffer('P', nr, w.doop, p.DoopPlaatsNr(), code, " Doop: ", p.DoopDatum10());
      Treffer('P', nr, w.ov, p.OvlPlaatsNr(), code, " Ov:   ", p.OvlDatum10());
      Treffer('P', nr, w.begr, p.BegrPlaatsNr(), code, " Begr: ", p.BegrDatum10());
    }
  }
  if (w.otr || w.wetHuw || w.kerkHuw) {
    RelatieMV77 r;
    const int16_t laatste = r.AantalRecords();
    // A failure here comes after the person lines were written, so the file holds only part of the
    // list and the caller does not show it.
    if (records::AantalOnleesbaar(laatste, records::Bestand::Relaties)) return false;
    for (int nr = 2; nr <= laatste; ++nr) {
      HM().RelNr = static_cast<int16_t>(nr);
      if (!r.Lees(static_cast<int16_t>(nr)) || r.IsVolgRecord()) continue;
      Treffer('R', nr, w.otr, r.OtrPlaatsNr(), code, " Otr:  ", r.OtrDatum10());
      Treffer('R', nr, w.wetHuw, r.WetHuwPlaatsNr(), code, " WHuw: ", r.WetHuwDatum10());
      Treffer('R', nr, w.kerkHuw, r.KHuwPlaatsNr(), code, " KHuw: ", r.KHuwDatum10());
    }
  }
  // The closing empty line is written even when no event matched.
  SchrijfRegel("");
  return true;
}

SelectPlts::SelectPlts() : Form("SelectPlts") {
  PltsNm.KeyDown = Bind(&SelectPlts::PltsNm_KeyDown);
  PltsNm.LostFocus = Bind(&SelectPlts::PltsNm_LostFocus);
  LabelPersGeb.Click = [this] { Wissel(ZoekGeb); };
  LabelPersDoop.Click = [this] { Wissel(ZoekDoop); };
  LabelPersOv.Click = [this] { Wissel(ZoekOv); };
  LabelPersBegr.Click = [this] { Wissel(ZoekBegr); };
  LabelRelOtr.Click = [this] { Wissel(ZoekOtr); };
  LabelRelWHuw.Click = [this] { Wissel(ZoekWetHuw); };
  LabelRelKHuw.Click = [this] { Wissel(ZoekKerkHuw); };
  OKButton.Click = Bind(&SelectPlts::OKButton_Click);
  BackButton.Click = Bind(&SelectPlts::BackButton_Click);
}

void SelectPlts::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Selecteer Plaatsen");
}

void SelectPlts::PltsNm_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = PltsNm.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  // Cancel leaves the form without searching.
  if (actie == kActieAnnuleren) return BackButton_Click();
  PltsNm.SetText(tekst);
  // Confirm checks the name at once, as leaving the field would.
  if (actie == kActieBevestigen) PltsNm_LostFocus();
}

void SelectPlts::PltsNm_LostFocus() {
  std::string naam = rt::Trim(PltsNm.Text());
  std::string code = PltsNr.Caption();
  // On failure the field keeps focus and the labels stay as they were; on success the checked name
  // and code are written back.
  if (!ControleerPlaats(code, naam, kNietToevoegen)) return PltsNm.SetFocus();
  PltsNm.SetText(naam);
  PltsNr.SetCaption(code);
  const auto nr = static_cast<int16_t>(rt::Val(code));
  // The province is looked up only for a positive code; otherwise the label is blanked.
  PltsProv.SetCaption(nr > 0 ? PlaatsMV77().Prov(nr) : "");
}

void SelectPlts::OKButton_Click() {
  // A code label that was never filled gives 0, and with it the refusal.
  const auto code = static_cast<int16_t>(rt::Val(PltsNr.Caption()));
  if (code == 0) {
    forms::MsgBox("Geen plaats om naar te zoeken opgegeven", forms::vbExclamation);
    return;
  }
  // A box counts as chosen only when its value is 1, in the order of PlaatsGebeurtenissen's
  // fields.
  const PlaatsGebeurtenissen welke{ZoekGeb.Value() == 1,    ZoekDoop.Value() == 1, ZoekOv.Value() == 1,
                                   ZoekBegr.Value() == 1,   ZoekOtr.Value() == 1,  ZoekWetHuw.Value() == 1,
                                   ZoekKerkHuw.Value() == 1};
  RapportUitvoer rapport(TijdelijkPad("ZOEKPLTS.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  const bool gelezen = SchrijfPlaatsSelectie(code, welke);
  if (rapport.SluitGoed() && gelezen) ToonBestand(rapport.Pad(), "Resultaat Selectie Plaatsen");
  forms::Unload(*this);
}

void SelectPlts::BackButton_Click() { forms::Unload(*this); }
