/*
 * Shows the fifteen child numbers of a relation continuation record in editable boxes, finds and
 * shows the relation that points to it, and writes the edited children back on OK. Form_Load reads
 * the record numbered by HM().RelNr, then ToonEigenaar searches the relation file for the owner
 * and moves HM().RelNr as it goes. Each child box is checked on Enter, on leaving it, and again on
 * OK, all through KindGeldig.
 */
#include "repair/CorrRelVlg.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RelatieMV77.h"
#include "repair/VerwijsVelden.h"

CorrRelVlg::CorrRelVlg() : Form("CorrRelVlg") {
  PersNrKind.KeyDown = Bind(&CorrRelVlg::PersNrKind_KeyDown);
  PersNrKind.LostFocus = Bind(&CorrRelVlg::PersNrKind_LostFocus);
  OKButton.Click = Bind(&CorrRelVlg::OKButton_Click);
  BackButton.Click = Bind(&CorrRelVlg::BackButton_Click);
}

void CorrRelVlg::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Verwijzingen Vervolgrecord Relatiebestand");
  int16_t vervolgNr = HM().RelNr;
  RelatieMV77 relatie;
  // RecordNr then stays empty and the owner search is skipped.
  if (!relatie.Lees(vervolgNr)) {
    // Its boxes hold no record: OK would write them over it.
    OKButton.SetEnabled(false);
    return;
  }
  RecordNr.SetCaption(NrTekst(vervolgNr));
  PersNrMan.SetCaption("");
  PersNrVrouw.SetCaption("");
  for (int16_t i = 1; i <= 15; ++i) PersNrKind(i).SetText(NrTekst(static_cast<int16_t>(rt::Val(relatie.kind(i)))));
  ToonEigenaar(vervolgNr);
}

// A linear search: the first relation whose fifteenth slot holds minus the
// record's number; a relation that cannot be read ends it.
void CorrRelVlg::ToonEigenaar(int16_t vervolgNr) {
  RelatieMV77 relatie;
  int16_t laatste = relatie.AantalRecords();
  int16_t eigenaar = 0;
  // Example: if record 120 is the continuation, the owner is the first relation whose kind(15)
  // reads -120; with no match, HM().RelNr is left at the last relation read.
  for (int nr = 2; nr <= laatste; ++nr) {
    HM().RelNr = static_cast<int16_t>(nr);
    // An unreadable relation ends the search with HoortBijNr and the name labels left as they
    // were.
    if (!relatie.Lees(HM().RelNr)) return;
    if (rt::Val(relatie.kind(15)) == -vervolgNr) {
      eigenaar = HM().RelNr;
      break;
    }
  }
  if (eigenaar == 0) {
    HoortBijNr.SetCaption("?????");
    for (forms::Label* naam : {&VoorNmMan, &AchterNmMan, &VoorNmVrouw, &AchterNmVrouw}) naam->SetCaption("");
    return;
  }
  HoortBijNr.SetCaption(NrTekst(eigenaar));
  HM().RelNr = eigenaar;
  if (!relatie.Lees(eigenaar)) {
    for (forms::Label* naam : {&VoorNmMan, &AchterNmMan, &VoorNmVrouw, &AchterNmVrouw}) naam->SetCaption("?????");
    return;
  }
  PersNrMan.SetCaption(rt::CStr(relatie.ManNr()));
  PersNrVrouw.SetCaption(rt::CStr(relatie.VrouwNr()));
  ToonNamen(relatie.ManNr(), VoorNmMan, AchterNmMan);
  ToonNamen(relatie.VrouwNr(), VoorNmVrouw, AchterNmVrouw);
}

void CorrRelVlg::PersNrKind_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  forms::TextBox& vak = PersNrKind(Index);
  int16_t actie = VerwijsToets(vak, KeyCode, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  // Enter in an empty box starts no check, but the box is still checked when it loses focus and on
  // OK.
  if (actie == kActieBevestigen && !vak.Text().empty()) {
    HM().PersNr = 0;
    KindGeldig(Index);
  }
}

void CorrRelVlg::PersNrKind_LostFocus(int Index) { KindGeldig(Index); }

bool CorrRelVlg::KindGeldig(int Index) { return NummerVakGeldig(PersNrKind(Index), kPersoonsbestand, kNormaalRecord); }

// OK checks every child box again (OK can be reached without leaving the
// box being typed in), so that only persons the check accepts are stored.
void CorrRelVlg::OKButton_Click() {
  for (int i = 1; i <= 15; ++i) {
    if (!KindGeldig(i)) return;
  }
  // ToonEigenaar moved HM().RelNr during its search, so the record number is taken back from the
  // caption that Form_Load filled.
  HM().RelNr = static_cast<int16_t>(rt::Val(RecordNr.Caption()));
  RelatieMV77 relatie;
  // If the record can no longer be read, the window stays open and nothing is written.
  if (!relatie.Lees(HM().RelNr)) return;
  for (int i = 1; i <= 15; ++i) relatie.Zet("Kind" + std::to_string(i), PersNrKind(i).Text());
  // A failed write sets HM().RelNr and HM().BufRelNr to -1 after the message, and the window
  // closes either way.
  if (!relatie.Schrijf()) {
    forms::MsgBox("Fout bij het schrijven van het Relatierecord", forms::vbOKOnly);
    HM().RelNr = -1;
    HM().BufRelNr = -1;
  }
  forms::Unload(*this);
}

void CorrRelVlg::BackButton_Click() { forms::Unload(*this); }
