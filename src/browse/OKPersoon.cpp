/*
 * Fills its labels from the shared search state when loaded. The answer goes back only through
 * PersNr, read by whoever showed this window.
 */
#include "browse/OKPersoon.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "browse/PersoonInfo.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

OKPersoon::OKPersoon() : Form("OKPersoon") {
  JaButton.Click = Bind(&OKPersoon::JaButton_Click);
  NeeButton.Click = Bind(&OKPersoon::NeeButton_Click);
}

void OKPersoon::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Zoek Persoon op Naam");
  Hoofdmodule& hm = HM();
  PNr.SetCaption(rt::CStr(hm.PersNr));
  // Both names are trimmed first, so padding in the stored filter does not show.
  std::string voornaam = rt::Trim(hm.FilterVoorNm);
  std::string achternaam = rt::Trim(hm.FilterAchterNm);
  // When one name is empty the two are joined without a space, so no blank leads or trails.
  Naam.SetCaption(voornaam.empty() || achternaam.empty() ? voornaam + achternaam : voornaam + " " + achternaam);
  InfoTekst.SetText(InfoOverPersNr());
}

void OKPersoon::JaButton_Click() { forms::Unload(*this); }

void OKPersoon::NeeButton_Click() {
  HM().PersNr = 0;
  forms::Unload(*this);
}
