/*
 * Dialog for the surname distribution report. OK accepts only a minimum of 1 to 1000 typed as
 * plain digits. It then opens a temporary report, lets SchrijfFamilienamen fill it while the names
 * found so far are shown, opens the file in the viewer once it closes well, and unloads the form
 * in every case past the check.
 */
#include "reports/lists/RptFamilies.h"

#include <optional>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Familienamen.h"
#include "viewer/ToonBestand.h"

namespace {

// The whole box must be a number: "12a" is no minimum.
std::optional<int16_t> Minimum(const std::string& tekst) {
  // Only digits are accepted, so "12a", "-5" or "1 2" give no value. The range 1–1000 is checked
  // by the caller.
  if (tekst.empty() || tekst.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return rt::ToInt16(rt::Val(tekst));
}

}  // namespace

RptFamilies::RptFamilies() : Form("RptFamilies") {
  OKButton.Click = Bind(&RptFamilies::OKButton_Click);
  BackButton.Click = Bind(&RptFamilies::BackButton_Click);
}

void RptFamilies::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Rapport Verdeling Familienamen");
  OKButton.SetEnabled(true);
  MinimumAantal.SetText("");
  AantalNamen.SetText("");
}

void RptFamilies::OKButton_Click() {
  const std::optional<int16_t> minimum = Minimum(rt::Trim(MinimumAantal.Text()));
  if (!minimum || *minimum < 1 || *minimum > 1000) {
    forms::MsgBox("Onjuist minimum aantal naamdragers opgegeven (1-1000)", forms::vbExclamation);
    return MinimumAantal.SetFocus();
  }
  // Disabling OK keeps the report from being started a second time while it is written.
  OKButton.SetEnabled(false);
  RapportUitvoer rapport(TijdelijkPad("ZOEK_FAM.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  // After each name is counted, the running total is shown and refreshed at once, so it updates
  // during the walk.
  SchrijfFamilienamen(*minimum, [this](int n) {
    AantalNamen.SetText(rt::CStr(n));
    AantalNamen.Refresh();
  });
  if (rapport.SluitGoed()) ToonBestand(rapport.Pad(), "Verdeling familienamen");
  forms::Unload(*this);
}

void RptFamilies::BackButton_Click() { forms::Unload(*this); }
