/*
 * The jump by place code. Leaving the box trims it to five characters, checks it with
 * ControleerRecordNr against the place file, and shows the place name. OK converts whatever the
 * box holds into BufPltsNr through PlaatsAntwoord.
 */
#include "browse/VraagPlaatsnr.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "browse/PlaatsAntwoord.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"

VraagPlaatsnr::VraagPlaatsnr() : Form("VraagPlaatsnr") {
  RecordNr.KeyDown = Bind(&VraagPlaatsnr::RecordNr_KeyDown);
  RecordNr.LostFocus = Bind(&VraagPlaatsnr::RecordNr_LostFocus);
  OKButton.Click = Bind(&VraagPlaatsnr::OKButton_Click);
}

void VraagPlaatsnr::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Ga naar een Plaatscode");
  RecordNr.SetText("");
  PlaatsNm.SetText("");
}

void VraagPlaatsnr::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  // F10 drops the code, so that the prompt answers no place.
  if (actie == kActieAnnuleren) {
    RecordNr.SetText("");
    return OKButton_Click();
  }
  RecordNr.SetText(tekst);
  // Enter on a non-empty box zeroes BufPltsNr before the check; Enter on an empty box does
  // neither.
  if (!tekst.empty() && actie == kActieBevestigen) {
    HM().BufPltsNr = 0;
    RecordNr_LostFocus();
  }
}

void VraagPlaatsnr::RecordNr_LostFocus() {
  // Only the first five characters are kept, matching the box's MaxLength.
  std::string tekst = rt::Trim(rt::Left(RecordNr.Text(), 5));
  RecordNr.SetText(tekst);
  // An empty code clears the name shown and is not checked.
  if (tekst.empty()) return PlaatsNm.SetText("");
  // On a refused code focus goes back to the box, and the typed text stays in it.
  if (!ControleerRecordNr(tekst, kPlaatsbestand, kElkRecord)) return RecordNr.SetFocus();
  // The name shown is read from the record number that PlaatsAntwoord makes of the code.
  PlaatsNm.SetText(PlaatsMV77().Naam(PlaatsAntwoord(tekst)));
}

void VraagPlaatsnr::OKButton_Click() {
  HM().BufPltsNr = PlaatsAntwoord(RecordNr.Text());
  forms::Unload(*this);
}
