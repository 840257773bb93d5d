/*
 * Asks for one person or relation number, or "N" for a new record, and opens the person or
 * relation view modally for it through HM().PersNr or HM().RelNr, where -1 means new. Enter in a
 * field goes through VerwerkToets, and leaving a field checks its number with ControleerRecordNr.
 * OK, both "new" buttons and the search all end in OKButton_Click, which reloads the dialog when
 * the view closes.
 */
#include "browse/StartRecord.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ToonPersoon.h"
#include "browse/ToonRelatie.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace {

// Range caption for a file with fewer than two records, where no numbered record can be opened.
constexpr const char* kGeenBereik = "(     N-     N)";

// Numbers start at 2, because record 1 is never offered: with 40 records the caption spans 2 to
// 40.
std::string Bereik(int16_t laatste) { return "(" + NrOpmaak(2, 6, "R") + "-" + NrOpmaak(laatste, 6, "R") + ")"; }

// The record number a field names: its leading number rounded, or 0 when
// that lies outside what a record number can be.
int16_t Nummer(const forms::TextBox& veld) {
  // For example "12.5" rounds half-even to 12 and "13.5" to 14, while "N" or "40000" gives 0.
  const double getal = rt::RoundHalfEven(rt::Val(veld.Text()));
  return getal >= 1 && getal <= 32767 ? static_cast<int16_t>(getal) : int16_t{0};
}

}  // namespace

StartRecord::StartRecord() : Form("StartRecord") {
  PersNr.KeyDown = [this](int16_t& KeyCode, int16_t Shift) {
    Veld_KeyDown(PersNr, kPersoonsbestand, kPersoonNrVeld, KeyCode, Shift);
  };
  RelNr.KeyDown = [this](int16_t& KeyCode, int16_t Shift) {
    Veld_KeyDown(RelNr, kRelatiebestand, kTekstVeld, KeyCode, Shift);
  };
  // A key typed in one field empties the other: one number at a time.
  PersNr.KeyPress = [this](int16_t&) { RelNr.SetText(""); };
  RelNr.KeyPress = [this](int16_t&) { PersNr.SetText(""); };
  PersNr.LostFocus = [this] { Veld_LostFocus(PersNr, kPersoonsbestand); };
  RelNr.LostFocus = [this] { Veld_LostFocus(RelNr, kRelatiebestand); };
  OKButton.Click = Bind(&StartRecord::OKButton_Click);
  NwPersButton.Click = Bind(&StartRecord::NwPersButton_Click);
  NwRelButton.Click = Bind(&StartRecord::NwRelButton_Click);
  ZoekButton.Click = Bind(&StartRecord::ZoekButton_Click);
  BackButton.Click = Bind(&StartRecord::BackButton_Click);
}

void StartRecord::Form_Load() {
  forms::Place(*this, forms::Placement::Start);
  SetCaption("Start Persoon / Relatie");
  PersNr.SetText("");
  RelNr.SetText("");
  // With fewer than two persons there is nothing to browse, so the person field is preset to "N"
  // and OK starts a new person.
  const int16_t personen = PersoonMV77().AantalRecords();
  if (personen < 2) {
    PersNr.SetText("N");
    PersRange.SetCaption(kGeenBereik);
  } else {
    PersRange.SetCaption(Bereik(personen));
  }
  const int16_t relaties = RelatieMV77().AantalRecords();
  RelRange.SetCaption(relaties < 2 ? kGeenBereik : Bereik(relaties));
}

void StartRecord::OKButton_Click() {
  PersNr.SetText(rt::Trim(PersNr.Text()));
  RelNr.SetText(rt::Trim(RelNr.Text()));
  if (PersNr.Text().empty() && RelNr.Text().empty()) {
    forms::MsgBox("Geen Persoonsnummer of Relatienummer opgegeven", forms::vbExclamation);
    return;
  }
  Hoofdmodule& hm = HM();
  // "N" wins over a number, and the person field wins over the relation field; text that is
  // neither "N" nor a valid record number opens nothing.
  if (PersNr.Text() == "N") {
    hm.PersNr = -1;
    forms::get<ToonPersoon>().Show(forms::vbModal);
  } else if (RelNr.Text() == "N") {
    hm.RelNr = -1;
    forms::get<ToonRelatie>().Show(forms::vbModal);
  } else if (const int16_t nr = Nummer(PersNr); nr != 0) {
    hm.PersNr = nr;
    forms::get<ToonPersoon>().Show(forms::vbModal);
  } else if (const int16_t rel = Nummer(RelNr); rel != 0) {
    hm.RelNr = rel;
    forms::get<ToonRelatie>().Show(forms::vbModal);
  }
  // Runs once the view has closed: it empties both fields and refreshes the ranges.
  Form_Load();
}

void StartRecord::NwPersButton_Click() {
  PersNr.SetText("N");
  RelNr.SetText("");
  OKButton_Click();
}

void StartRecord::NwRelButton_Click() {
  RelNr.SetText("N");
  PersNr.SetText("");
  OKButton_Click();
}

void StartRecord::ZoekButton_Click() {
  // The relation field gets the text of 0 and the person field gets the search result; only a
  // result above 0 opens the person.
  RelNr.SetText(NrTekst(0));
  PersNr.SetText(NrTekst(static_cast<int16_t>(ZoekPersoon())));
  if (rt::Val(PersNr.Text()) > 0) OKButton_Click();
}

void StartRecord::Veld_KeyDown(forms::TextBox& veld, int16_t soort, int16_t modus, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, modus);
  if (actie == kActieAnnuleren) return BackButton_Click();
  veld.SetText(tekst);
  if (actie != kActieBevestigen || tekst.empty()) return;
  (soort == kPersoonsbestand ? HM().PersNr : HM().RelNr) = 0;
  veld.SetText(rt::Trim(veld.Text()));
  if (veld.Text() == "N") return OKButton_Click();
  if (veld.Text().empty()) return;
  // An invalid number leaves the dialog open, with the focus back in the field.
  if (VeldGeldig(veld, soort)) OKButton_Click();
}

void StartRecord::Veld_LostFocus(forms::TextBox& veld, int16_t soort) {
  veld.SetText(rt::Trim(veld.Text()));
  // The result is ignored: leaving a field only pulls the focus back when its number is invalid.
  if (!veld.Text().empty() && veld.Text() != "N") VeldGeldig(veld, soort);
}

bool StartRecord::VeldGeldig(forms::TextBox& veld, int16_t soort) {
  if (ControleerRecordNr(veld.Text(), soort, kNormaalRecord)) return true;
  veld.SetFocus();
  return false;
}

void StartRecord::BackButton_Click() { forms::Unload(*this); }
