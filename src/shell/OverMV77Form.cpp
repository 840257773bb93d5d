/*
 * Fills the About window on load with the version from kVersie and a fixed description; Terug
 * unloads it.
 */
#include "shell/OverMV77Form.h"

namespace {
// It is shown as "Versie " followed by this string.
constexpr const char* kVersie = "2.2.2";
}

OverMV77Form::OverMV77Form() : Form("OverMV77Form") { ButtonOK.Click = Bind(&OverMV77Form::ButtonOK_Click); }

void OverMV77Form::Form_Load() {
  forms::Place(*this, forms::Placement::About);
  SetCaption("Over MV77 voor Windows");
  MV77_versie.SetCaption(std::string("Versie ") + kVersie);
  OverMv77Txt.SetText("MV77 voor Windows is een programmapakket voor het opslaan en raadplegen van stamboomgegevens.");
}

void OverMV77Form::ButtonOK_Click() { forms::Unload(*this); }
