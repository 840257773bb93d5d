/*
 * Replaces one place code by another after both are checked. Enter in a code box goes through
 * Toets, and leaving a box goes straight to CodeGeldig. CodeGeldig trims the box to five
 * characters, checks it against the place file and fills that row's name and province labels. OK
 * asks for confirmation, refuses zero or equal codes, checks both boxes again, then shows
 * CorrPltsTemp modally. This window is unloaded only after that, so CorrPltsTemp can still read
 * both boxes.
 */
#include "repair/CorrPltsAlg.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "repair/CorrPltsTemp.h"

CorrPltsAlg::CorrPltsAlg() : Form("CorrPltsAlg") {
  PlaatsNrOud.KeyDown = Bind(&CorrPltsAlg::PlaatsNrOud_KeyDown);
  PlaatsNrNieuw.KeyDown = Bind(&CorrPltsAlg::PlaatsNrNieuw_KeyDown);
  PlaatsNrOud.LostFocus = Bind(&CorrPltsAlg::PlaatsNrOud_LostFocus);
  PlaatsNrNieuw.LostFocus = Bind(&CorrPltsAlg::PlaatsNrNieuw_LostFocus);
  OKButton.Click = Bind(&CorrPltsAlg::OKButton_Click);
  BackButton.Click = Bind(&CorrPltsAlg::BackButton_Click);
}

void CorrPltsAlg::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Verwijzingen Plaatsrecord");
  PlaatsNrOud.SetText("");
  PlaatsNrNieuw.SetText("");
  for (forms::Label* label : {&PltsNmOud, &ProvOud, &PltsNmNieuw, &ProvNieuw}) label->SetCaption("");
}

// A cancel action leaves at once. Otherwise the edited text is written back to the box, and only a
// confirmed, non-empty entry clears HM().BufPltsNr and runs the check.
void CorrPltsAlg::Toets(forms::TextBox& vak, forms::Label& naam, forms::Label& prov, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = vak.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  vak.SetText(tekst);
  if (actie == kActieBevestigen && !tekst.empty()) {
    HM().BufPltsNr = 0;
    CodeGeldig(vak, naam, prov);
  }
}

void CorrPltsAlg::PlaatsNrOud_KeyDown(int16_t& KeyCode, int16_t Shift) {
  Toets(PlaatsNrOud, PltsNmOud, ProvOud, KeyCode, Shift);
}
void CorrPltsAlg::PlaatsNrNieuw_KeyDown(int16_t& KeyCode, int16_t Shift) {
  Toets(PlaatsNrNieuw, PltsNmNieuw, ProvNieuw, KeyCode, Shift);
}
void CorrPltsAlg::PlaatsNrOud_LostFocus() { CodeGeldig(PlaatsNrOud, PltsNmOud, ProvOud); }
void CorrPltsAlg::PlaatsNrNieuw_LostFocus() { CodeGeldig(PlaatsNrNieuw, PltsNmNieuw, ProvNieuw); }

bool CorrPltsAlg::CodeGeldig(forms::TextBox& vak, forms::Label& naam, forms::Label& prov) {
  // Cutting before trimming means "  12   " becomes "  12 " and then "12".
  std::string tekst = rt::Trim(rt::Left(vak.Text(), 5));
  vak.SetText(tekst);
  // An empty box is accepted and empties its labels, so leaving a box blank never blocks the
  // focus.
  if (tekst.empty()) {
    naam.SetCaption("");
    prov.SetCaption("");
    return true;
  }
  if (!ControleerRecordNr(tekst, kPlaatsbestand, kElkRecord)) {
    vak.SetFocus();
    return false;
  }
  // Only codes that ControleerRecordNr has accepted get this far, so the number read here names an
  // existing place.
  auto nr = static_cast<int16_t>(rt::Val(tekst));
  PlaatsMV77 plaats;
  naam.SetCaption(plaats.Naam(nr));
  prov.SetCaption(plaats.Prov(nr));
  return true;
}

void CorrPltsAlg::OKButton_Click() {
  // The question is built from the labels as they stand, before any check below has run.
  std::string vraag = "Vervang " + PltsNmOud.Caption() + "(" + rt::Trim(ProvOud.Caption()) + "," +
                      rt::Trim(PlaatsNrOud.Text()) + ") ==> " + PltsNmNieuw.Caption() + "(" +
                      rt::Trim(ProvNieuw.Caption()) + "," + rt::Trim(PlaatsNrNieuw.Text()) + ")" +
                      " in alle Persoonsrecords en Relatierecords ?";
  if (forms::MsgBox(vraag, forms::vbYesNo + forms::vbQuestion) != forms::vbYes) return;
  // A code with value zero counts as not given.
  double oud = rt::Val(rt::Trim(PlaatsNrOud.Text()));
  double nieuw = rt::Val(rt::Trim(PlaatsNrNieuw.Text()));
  if (oud == 0) return (void)forms::MsgBox("geen oude Plaatscode opgegeven", forms::vbExclamation);
  if (nieuw == 0) return (void)forms::MsgBox("geen nieuwe Plaatscode opgegeven", forms::vbExclamation);
  // The codes are compared as numbers, so "012" and "12" count as the same code.
  if (oud == nieuw) return (void)forms::MsgBox("Oude en Nieuw Plaatscode zijn gelijk", forms::vbExclamation);
  // Both codes are checked again: the replacement must never write a code
  // that is not an existing place.
  if (!CodeGeldig(PlaatsNrOud, PltsNmOud, ProvOud) || !CodeGeldig(PlaatsNrNieuw, PltsNmNieuw, ProvNieuw)) return;
  // CorrPltsTemp reads PlaatsNrOud and PlaatsNrNieuw from this window when it activates, so the
  // Unload below must come after the modal Show.
  forms::get<CorrPltsTemp>().Show(forms::vbModal);
  forms::Unload(*this);
}

void CorrPltsAlg::BackButton_Click() { forms::Unload(*this); }
