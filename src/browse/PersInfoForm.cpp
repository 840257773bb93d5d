/*
 * Opens the "Info Persoon" window on the person in PersNr: its number in PNr and its information
 * text in the locked box. OK unloads the window.
 */
#include "browse/PersInfoForm.h"

#include "base/Hoofdmodule.h"
#include "browse/PersoonInfo.h"
#include "platform/runtime/Number.h"

PersInfoForm::PersInfoForm() : Form("PersInfoForm") { OKButton.Click = Bind(&PersInfoForm::OKButton_Click); }

void PersInfoForm::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Info Persoon");
  PNr.SetCaption(rt::CStr(HM().PersNr));
  InfoTekst.SetText(InfoOverPersNr());
}

void PersInfoForm::OKButton_Click() { forms::Unload(*this); }
