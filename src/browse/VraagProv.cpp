/*
 * The province code prompt. The code box is trimmed while it has focus and padded to two
 * characters when it is left. OK stores the two-character form in ProvCode. Form_Load fills the
 * box from ProvCode and the place label from ProvPlaatsNm.
 */
#include "browse/VraagProv.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"

namespace {

// The trimmed text filled with blanks or cut to exactly two characters.
std::string TweeTekens(const std::string& tekst) {
  // Example: " a" gives "a ", and an empty text gives two blanks; longer text keeps only its first
  // two characters.
  std::string code = rt::Trim(tekst);
  code.resize(2, ' ');
  return code;
}

}  // namespace

VraagProv::VraagProv() : Form("VraagProv") {
  ProvCode.GotFocus = Bind(&VraagProv::ProvCode_GotFocus);
  ProvCode.KeyDown = Bind(&VraagProv::ProvCode_KeyDown);
  ProvCode.LostFocus = Bind(&VraagProv::ProvCode_LostFocus);
  OKButton.Click = Bind(&VraagProv::OKButton_Click);
}

void VraagProv::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Invoer Plaats - Provinciecode");
  ProvCode.SetText(TweeTekens(HM().ProvCode));
  PltsLabel.SetCaption(rt::Trim(HM().ProvPlaatsNm));
}

// The padding blanks are removed so that typing continues right after the real characters.
void VraagProv::ProvCode_GotFocus() { ProvCode.SetText(rt::Trim(ProvCode.Text())); }

void VraagProv::ProvCode_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = ProvCode.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  // F10 arrives here as Escape: the code is dropped and the prompt answers
  // two blanks.
  if (KeyCode == forms::vbKeyEscape) {
    ProvCode.SetText("");
    OKButton_Click();
    return;
  }
  // Any other key writes the handled text back into the box.
  ProvCode.SetTypedText(tekst);
}

void VraagProv::ProvCode_LostFocus() { ProvCode.SetText(TweeTekens(ProvCode.Text())); }

void VraagProv::OKButton_Click() {
  // An empty box is stored as two blanks, the same form Form_Load shows.
  HM().ProvCode = TweeTekens(ProvCode.Text());
  forms::Unload(*this);
}
