/*
 * A position prompt shared by the child and relation variants. The constructor binds the events,
 * and Form_Load resets the answer and clears the box. Key handling and leaving the box both check
 * the range through WaardeGeldig. Only OKButton_Click writes a number into VolgNr; every other way
 * out leaves -1.
 */
#include "browse/VolgNrDialoog.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

VolgNrDialoog::VolgNrDialoog(const char* naam, const Opzet& opzet) : Form(naam), opzet_(opzet) {
  VolgNum.KeyDown = Bind(&VolgNrDialoog::VolgNum_KeyDown);
  // Leaving the box trims it and checks its range; a refused value puts focus back in the box but
  // stays there.
  VolgNum.LostFocus = [this] { WaardeGeldig(); };
  OKButton.Click = Bind(&VolgNrDialoog::OKButton_Click);
  BackButton.Click = Bind(&VolgNrDialoog::BackButton_Click);
}

// Any closing but OK answers -1.
void VolgNrDialoog::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption(opzet_.caption);
  HM().VolgNr = -1;
  VolgNum.SetText("");
}

void VolgNrDialoog::VolgNum_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = VolgNum.Text();
  int16_t actie = kActieGeen;
  // The key handler may rewrite the text and sets actie; on cancel the text is not written back
  // before leaving.
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  VolgNum.SetText(tekst);
  if (actie == kActieBevestigen) WaardeGeldig();
}

bool VolgNrDialoog::WaardeGeldig() {
  // Only the first five characters count, trimmed. An empty field passes here so that OK can
  // report it with its own message.
  VolgNum.SetText(rt::Trim(VolgNum.Text().substr(0, 5)));
  if (VolgNum.Text().empty()) return true;
  const double waarde = rt::Val(VolgNum.Text());
  if (waarde >= 1 && waarde <= opzet_.hoogste) return true;
  forms::MsgBox(opzet_.bereikMelding, forms::vbExclamation);
  VolgNum.SetFocus();
  return false;
}

// The range is checked again: a refused value may still stand in the field.
void VolgNrDialoog::OKButton_Click() {
  // A value of zero is refused before the range check, with its own message, and the box is
  // emptied.
  if (rt::Val(rt::Trim(VolgNum.Text())) == 0) {
    forms::MsgBox("Geen volgnummer opgegeven", forms::vbExclamation);
    VolgNum.SetText("");
    VolgNum.SetFocus();
    return;
  }
  if (!WaardeGeldig()) return;
  // Rounds half to even: 2.5 gives 2 and 3.5 gives 4. The earlier range check keeps the result
  // between 1 and hoogste.
  HM().VolgNr = static_cast<int16_t>(rt::RoundHalfEven(rt::Val(VolgNum.Text())));
  forms::Unload(*this);
}

void VolgNrDialoog::BackButton_Click() {
  HM().VolgNr = -1;
  forms::Unload(*this);
}
