/*
 * Runs the work once, when the window first activates, and treats PersNr -1 as a stop request that
 * the work polls through Afbreken. bezig_ marks the work as running. While it is set, Terug only
 * asks the work to stop and remembers the PersNr it replaces, and Afbreken then asks the user,
 * putting that number back on No.
 */
#include "reports/ahnentafel/KwstVoortgangVenster.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"

KwstVoortgangVenster::KwstVoortgangVenster(std::string naam, std::string titel)
    : Form(std::move(naam)), titel_(std::move(titel)) {
  BackButton.Click = Bind(&KwstVoortgangVenster::BackButton_Click);
  OKButton.Click = Bind(&KwstVoortgangVenster::OKButton_Click);
}

void KwstVoortgangVenster::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption(titel_);
  GeduldLabel.SetVisible(true);
}

void KwstVoortgangVenster::Form_Activate() {
  if (begonnen_) return;
  begonnen_ = true;
  Kwartieren.SetText("");
  PersoonsNr.SetText("");
  bezig_ = true;
  const bool sluiten = Werk();
  bezig_ = false;
  // The work may have closed the window itself.
  if (sluiten && Loaded()) forms::Unload(*this);
}

void KwstVoortgangVenster::ToonKwartieren(int16_t n) {
  Kwartieren.SetText(rt::CStr(n));
  Kwartieren.Refresh();
}

void KwstVoortgangVenster::ToonPersoon(int16_t nr) {
  // A number of 0 shows as empty.
  PersoonsNr.SetText(nr == 0 ? std::string() : rt::CStr(nr));
  PersoonsNr.Refresh();
}

bool KwstVoortgangVenster::Afbreken() {
  // Lets a pending Terug click or a closing of the window run before the checks.
  forms::DoEvents();
  Hoofdmodule& hm = HM();
  // Closed meanwhile: the work stops and the chain ends.
  if (!Loaded()) {
    hm.PersNr = -1;
    return true;
  }
  if (hm.PersNr != -1) return false;
  if (forms::MsgBox("Opbouw Afbreken ?", forms::vbYesNo + forms::vbQuestion) == forms::vbYes) return true;
  // Example: PersNr is 57 and Terug is pressed, so 57 is kept and PersNr becomes -1. Answering No
  // sets 57 back and the work goes on.
  hm.PersNr = persNrVoorAfbreken_;
  return false;
}

// While the work runs, Terug (and Escape, which presses it) only asks the
// work to stop; the question comes before its next step.
void KwstVoortgangVenster::BackButton_Click() {
  Hoofdmodule& hm = HM();
  if (bezig_) {
    // A second press keeps the number remembered by the first.
    if (hm.PersNr != -1) persNrVoorAfbreken_ = hm.PersNr;
    hm.PersNr = -1;
    return;
  }
  hm.PersNr = -1;
  forms::Unload(*this);
}

void KwstVoortgangVenster::OKButton_Click() {
  if (!bezig_) forms::Unload(*this);
}

void KwstVoortgangVenster::Form_Unload(int16_t&) {
  if (bezig_) HM().PersNr = -1;
}
