/*
 * A dialog that asks for a relation number. It checks the number when the field is left, on Enter
 * and on OK, and hands the answer back through the shared RelNr.
 */
#include "browse/HuwSchuif.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

HuwSchuif::HuwSchuif() : Form("HuwSchuif") {
  RecordNr.KeyDown = Bind(&HuwSchuif::RecordNr_KeyDown);
  RecordNr.LostFocus = [this] { NummerGeldig(); };
  OKButton.Click = Bind(&HuwSchuif::OKButton_Click);
  BackButton.Click = Bind(&HuwSchuif::BackButton_Click);
}

// Any closing but OK answers -1.
void HuwSchuif::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Volgnummer Relatie Wijzigen");
  // -1 is set before anything is typed, so an earlier answer in RelNr never survives into this
  // dialog.
  HM().RelNr = -1;
  RecordNr.SetText("");
}

void HuwSchuif::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  // Escape acts as Back: the typed text is not written back, and RelNr stays -1.
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNr.SetText(tekst);
  if (actie == kActieBevestigen) NummerGeldig();
}

bool HuwSchuif::NummerGeldig() {
  // Only the first five characters count, the field's MaxLength, and surrounding blanks are
  // dropped before the check.
  RecordNr.SetText(rt::Trim(RecordNr.Text().substr(0, 5)));
  if (RecordNr.Text().empty() || ControleerRecordNr(RecordNr.Text(), kRelatiebestand, kNormaalRecord)) return true;
  RecordNr.SetFocus();
  return false;
}

// The number is checked again: a refused number may still stand in the
// field.
void HuwSchuif::OKButton_Click() {
  if (!NummerGeldig()) return;
  // An empty field passes the check, and its value gives 0, the answer for none given.
  HM().RelNr = static_cast<int16_t>(rt::Val(RecordNr.Text()));
  forms::Unload(*this);
}

void HuwSchuif::BackButton_Click() {
  HM().RelNr = -1;
  forms::Unload(*this);
}
