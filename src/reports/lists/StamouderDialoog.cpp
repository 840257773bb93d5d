/*
 * Implements the shared progenitor dialog. A derived report passes its name and explanation,
 * overrides OKButton_Click and calls Stamouder for a checked number. The number is typed, then
 * checked on confirm or on leaving the field, or chosen with the picker, which starts the report
 * at once. Form_Load clears the field and the shared current-person number and re-enables OK,
 * which a run disables.
 */
#include "reports/lists/StamouderDialoog.h"

#include <optional>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

StamouderDialoog::StamouderDialoog(const std::string& naam, const std::string& toelichting)
    : Form(naam),
      LabelToelichting(*this, "LabelToelichting", {240, 240, 8800, 735}, toelichting,
                       {.TabIndex = 4, .WordWrap = true}) {
  PersNr.KeyDown = Bind(&StamouderDialoog::PersNr_KeyDown);
  PersNr.LostFocus = Bind(&StamouderDialoog::PersNr_LostFocus);
  ZoekButton.Click = Bind(&StamouderDialoog::ZoekButton_Click);
  BackButton.Click = Bind(&StamouderDialoog::BackButton_Click);
  // Calls the pure virtual OKButton_Click, so the derived report's override runs.
  OKButton.Click = [this] { OKButton_Click(); };
}

void StamouderDialoog::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  PersNr.SetText("");
  HM().PersNr = 0;
  OKButton.SetEnabled(true);
}

void StamouderDialoog::PersNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = PersNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  PersNr.SetText(tekst);
  if (!tekst.empty() && actie == kActieBevestigen) {
    HM().PersNr = 0;
    PersNr_LostFocus();
  }
}

void StamouderDialoog::PersNr_LostFocus() {
  // The text is padded, cut to five characters and trimmed, e.g. " 12" gives "12"; an invalid
  // non-empty number keeps focus in the field.
  const std::string tekst = rt::Trim(rt::Left(PersNr.Text() + "     ", 5));
  PersNr.SetText(tekst);
  if (!tekst.empty() && !ControleerRecordNr(tekst, kPersoonsbestand, kNormaalRecord)) PersNr.SetFocus();
}

void StamouderDialoog::ZoekButton_Click() {
  PersNr.SetText(NrTekst(static_cast<int16_t>(ZoekPersoon())));
  // Only a positive picked number starts the report; otherwise the field just shows the picker's
  // text.
  if (rt::Val(PersNr.Text()) > 0) OKButton_Click();
}

int16_t StamouderDialoog::Stamouder() {
  const std::string tekst = rt::Trim(PersNr.Text());
  std::optional<int16_t> nr;
  // Only all-digit text is converted, so "12a" or "-3" give no number.
  if (!tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos) nr = rt::ToInt16(rt::Val(tekst));
  // Numbers below 2, e.g. "0" or "1", are refused. The field gets focus, and 0 tells the caller to
  // stop.
  if (!nr || *nr < 2) {
    forms::MsgBox("Geen stamouder opgegeven", forms::vbExclamation);
    PersNr.SetFocus();
    return 0;
  }
  return *nr;
}

void StamouderDialoog::BackButton_Click() { forms::Unload(*this); }
