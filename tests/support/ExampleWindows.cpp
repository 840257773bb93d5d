#include "support/ExampleWindows.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace example {

Gedeeld& SV() {
  static Gedeeld variables;
  return variables;
}

VraagNummer::VraagNummer() : Form("VraagNummer") {
  RecordNr.KeyDown = Bind(&VraagNummer::RecordNr_KeyDown);
  RecordNr.LostFocus = Bind(&VraagNummer::RecordNr_LostFocus);
  OKButton.Click = Bind(&VraagNummer::OKButton_Click);
  BackButton.Click = Bind(&VraagNummer::BackButton_Click);
}

void VraagNummer::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Persoon Kiezen");
}

void VraagNummer::RecordNr_KeyDown(int16_t& KeyCode, int16_t) {
  // The keypad types digits like the digit keys.
  if (KeyCode >= forms::vbKeyNumpad0 && KeyCode <= forms::vbKeyNumpad0 + 9) {
    KeyCode = static_cast<int16_t>(KeyCode - forms::vbKeyNumpad0 + forms::vbKey0);
  }
}

bool VraagNummer::NummerGeldig() {
  std::string tekst = rt::Trim(RecordNr.Text());
  if (!tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos && rt::Val(tekst) >= 2) {
    return true;
  }
  forms::MsgBox("Recordnummer bestaat niet", forms::vbExclamation);
  return false;
}

// A refused number keeps the focus in the field.
void VraagNummer::RecordNr_LostFocus() {
  if (!NummerGeldig()) RecordNr.SetFocus();
}

// Enter presses OK without leaving the field, so OK checks the number too.
void VraagNummer::OKButton_Click() {
  if (!NummerGeldig()) return RecordNr.SetFocus();
  SV().PersNr = static_cast<int16_t>(rt::Val(RecordNr.Text()));
  forms::Unload(*this);
}

void VraagNummer::BackButton_Click() {
  SV().PersNr = -1;
  forms::Unload(*this);
}

ToonVoorbeeld::ToonVoorbeeld() : Form("ToonVoorbeeld") {
  KiesButton.Click = Bind(&ToonVoorbeeld::KiesButton_Click);
  BackButton.Click = Bind(&ToonVoorbeeld::BackButton_Click);
}

void ToonVoorbeeld::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Voorbeeld");
}

void ToonVoorbeeld::Form_Unload(int16_t&) { forms::End(); }

// The prompt writes its answer into SV().PersNr and unloads itself; the
// view reads the answer once the modal showing has returned.
void ToonVoorbeeld::KiesButton_Click() {
  SV().PersNr = 0;
  forms::get<VraagNummer>().Show(forms::vbModal);
  if (SV().PersNr > 0) Keuze.SetCaption("Persoon " + rt::CStr(SV().PersNr));
}

void ToonVoorbeeld::BackButton_Click() { forms::Unload(*this); }

void Start() {
  SV() = Gedeeld{};
  forms::get<ToonVoorbeeld>().Show();
}

}  // namespace example
