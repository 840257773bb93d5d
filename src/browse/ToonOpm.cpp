#include "browse/ToonOpm.h"

#include "base/Hoofdmodule.h"
#include "entry/WijzigOpm.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/Vlag.h"

ToonOpm::ToonOpm() : OpmVenster("ToonOpm") {
  WijzigButton.Click = Bind(&ToonOpm::WijzigButton_Click);
  MaakMeer.Click = Bind(&ToonOpm::MaakMeer_Click);
  MeerOpm.Click = Bind(&ToonOpm::MeerOpm_Click);
  BackButton.Click = Bind(&ToonOpm::BackButton_Click);
}

void ToonOpm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Toon Opmerking");
  Hoofdmodule& hm = HM();
  WijzigButton.SetVisible(true);
  int16_t opmCode = 0, opmRecord = 0;
  if (!ToonEigenaar(opmCode, opmRecord)) return;

  OpmMV77 opm;
  OpmTekst.SetCaption(PaginaTekst(opm, opmCode, opmRecord));
  const bool volgende =
      !opm.OpmerkingTekst(opmCode, opmRecord, hm.OpmVeldCode, static_cast<int16_t>(hm.OpmRegelStart + 11), Onwaar)
           .empty();
  MeerOpm.SetVisible(volgende);
  MaakMeer.SetVisible(!volgende);
  ToonVlaggen(static_cast<int>(rt::Val(
      opm.OpmerkingProgs(opmCode, opmRecord, hm.OpmVeldCode, static_cast<int16_t>(hm.OpmRegelStart + 1), Onwaar))));

  if (!rt::Trim(OpmTekst.Caption()).empty()) return;
  // An empty page opens the editor at once, unless the editor has just
  // been left without text: then only Terug is offered.
  if (hm.BufOpmNr == -1) {
    hm.BufOpmNr = 0;
    for (forms::CommandButton* knop : {&WijzigButton, &MaakMeer, &MeerOpm}) knop->SetVisible(false);
    return;
  }
  WijzigButton_Click();
}

// The editor works on the page OpmRegelStart names and sets it back to the
// first page when it closes.
void ToonOpm::WijzigButton_Click() {
  forms::get<WijzigOpm>().Show(forms::vbModal);
  Form_Load();
}

void ToonOpm::MaakMeer_Click() {
  HM().OpmRegelStart += 10;
  WijzigButton_Click();
}

void ToonOpm::MeerOpm_Click() {
  HM().OpmRegelStart += 10;
  Form_Load();
}

void ToonOpm::BackButton_Click() {
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  forms::Unload(*this);
}

void ToonOpm::Form_Unload(int16_t&) { HM().OpmRegelStart = 0; }
