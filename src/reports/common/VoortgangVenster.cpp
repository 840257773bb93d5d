/*
 * Runs the window's work once, and turns Terug, Escape and closing into a stop request through
 * PersNr -1, which Afbreken checks before each step. begonnen_ keeps a second activation from
 * running Werk again. bezig_ tells the buttons and Unload whether the work is running.
 * persNrVoorAfbreken_ keeps the PersNr that Terug overwrote, so that No can restore it.
 */
#include "reports/common/VoortgangVenster.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"

VoortgangVenster::VoortgangVenster(std::string naam, std::string titel, const VoortgangTeller& teller)
    : Form(std::move(naam)),
      AantalLabel(*this, teller.naam + "Label", {1020, 1080, 1755, 195}, teller.label),
      Aantal(*this, teller.naam, {3240, 1080, 615, 285}, {.Locked = true, .TabStop = false}),
      titel_(std::move(titel)) {
  BackButton.Click = Bind(&VoortgangVenster::BackButton_Click);
  OKButton.Click = Bind(&VoortgangVenster::OKButton_Click);
}

void VoortgangVenster::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption(titel_);
  GeduldLabel.SetVisible(true);
}

void VoortgangVenster::Form_Activate() {
  if (begonnen_) return;
  begonnen_ = true;
  Aantal.SetText("");
  PersoonsNr.SetText("");
  bezig_ = true;
  // Werk runs inside Activate; the DoEvents in Afbreken lets clicks arrive meanwhile.
  const bool sluiten = Werk();
  bezig_ = false;
  // The work may have ended because the window was closed, so Unload only runs while it is still
  // loaded.
  if (sluiten && Loaded()) forms::Unload(*this);
}

void VoortgangVenster::ToonAantal(int16_t n) {
  Aantal.SetText(rt::CStr(n));
  Aantal.Refresh();
}

void VoortgangVenster::ToonPersoon(int16_t nr) {
  // 0 means no person yet, shown as an empty box.
  PersoonsNr.SetText(nr == 0 ? std::string() : rt::CStr(nr));
  PersoonsNr.Refresh();
}

bool VoortgangVenster::Afbreken() {
  forms::DoEvents();
  Hoofdmodule& hm = HM();
  // Closed meanwhile: the work stops and the chain ends.
  if (!Loaded()) {
    hm.PersNr = -1;
    return true;
  }
  if (hm.PersNr != -1) return false;
  if (forms::MsgBox("Opbouw Afbreken ?", forms::vbYesNo + forms::vbQuestion) == forms::vbYes) return true;
  // No: the PersNr that Terug overwrote comes back, so the chain goes on.
  hm.PersNr = persNrVoorAfbreken_;
  return false;
}

// While the work runs, Terug (and Escape, which presses it) only asks the
// work to stop; the question comes before its next step.
void VoortgangVenster::BackButton_Click() {
  Hoofdmodule& hm = HM();
  if (bezig_) {
    // A second press before the question keeps the number saved first, since PersNr is then
    // already -1.
    if (hm.PersNr != -1) persNrVoorAfbreken_ = hm.PersNr;
    hm.PersNr = -1;
    return;
  }
  hm.PersNr = -1;
  forms::Unload(*this);
}

void VoortgangVenster::OKButton_Click() {
  if (!bezig_) forms::Unload(*this);
}

void VoortgangVenster::Form_Unload(int16_t&) {
  // Closing during the work is a stop request; Afbreken then sees the window unloaded.
  if (bezig_) HM().PersNr = -1;
}
