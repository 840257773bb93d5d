/*
 * Dialog for the branch distribution report, built on StamouderDialoog. OK needs a readable
 * progenitor and at least one branch from Takken. It shows the number of branches, writes the
 * report to a temporary file and opens it in the viewer when it closes well. The dialog then stays
 * open for another progenitor.
 */
#include "reports/lists/RptTakken.h"

#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Takkenverdeling.h"
#include "viewer/ToonBestand.h"

RptTakken::RptTakken()
    : StamouderDialoog("RptTakken",
                       "De takkenverdeling brengt het aantal nakomelingen en aangetrouwden in beeld van de kinderen "
                       "van de opgegeven persoon.") {}

void RptTakken::Form_Load() {
  StamouderDialoog::Form_Load();
  SetCaption("Rapport Takkenverdeling");
  AantalTakken.SetText("");
}

void RptTakken::OKButton_Click() {
  const int16_t stamouder = Stamouder();
  // No progenitor, or one whose record cannot be read, ends the click quietly without a message.
  if (stamouder == 0 || !PersoonMV77().Lees(stamouder)) return;
  const std::vector<int16_t> takken = Takken(stamouder);
  if (takken.empty()) {
    forms::MsgBox("Geen nazaten voor de opgegeven stamouder", forms::vbExclamation);
    return;
  }
  AantalTakken.SetText(rt::CStr(static_cast<long long>(takken.size())));
  OKButton.SetEnabled(false);
  RapportUitvoer rapport(TijdelijkPad("ZOEK_TAK.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  SchrijfTakkenverdeling(stamouder, takken);
  if (rapport.SluitGoed()) ToonBestand(rapport.Pad(), "Takkenverdeling");
  // OK is enabled again so that another report can be run; the dialog is only unloaded if the
  // report file cannot be opened.
  OKButton.SetEnabled(true);
}
