/*
 * Collects person search criteria and runs the search. The name and occupation texts are trimmed,
 * and the four date fields share one set of date-entry handlers. OKButton_Click builds a
 * PersoonCriteria and refuses when HeeftCriteria finds nothing to search on.
 * SchrijfPersoonSelectie writes the hits to a temporary list file, which is shown when it closed
 * well and the result was not negative.
 */
#include "reports/lists/SelectPrs.h"

#include "dates/Datum.h"
#include "platform/runtime/Text.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/DatumVeld.h"
#include "reports/lists/PersoonSelectie.h"
#include "viewer/ToonBestand.h"

SelectPrs::SelectPrs() : Form("SelectPrs") {
  VoorNm.LostFocus = Bind(&SelectPrs::Naam_LostFocus);
  AchterNm.LostFocus = Bind(&SelectPrs::Naam_LostFocus);
  ManLabel.Click = [this] { Wissel(ZoekMan); };
  VrouwLabel.Click = [this] { Wissel(ZoekVrouw); };
  // One loop wires the same date handlers to all four fields; each lambda captures its own member
  // field's pointer.
  for (forms::TextBox* veld : {&VanDatumGeb, &TotDatumGeb, &VanDatumOv, &TotDatumOv}) {
    veld->GotFocus = [veld] { DatumVeldGotFocus(*veld); };
    veld->KeyDown = [this, veld](int16_t& KeyCode, int16_t Shift) { Datum_KeyDown(*veld, KeyCode, Shift); };
    veld->LostFocus = [veld] { DatumVeldLostFocus(*veld); };
  }
  OKButton.Click = Bind(&SelectPrs::OKButton_Click);
  BackButton.Click = Bind(&SelectPrs::BackButton_Click);
}

void SelectPrs::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Selecteer Personen");
  // Each date field starts with the pattern from LegeDatum.
  for (forms::TextBox* veld : {&VanDatumGeb, &TotDatumGeb, &VanDatumOv, &TotDatumOv}) veld->SetText(LegeDatum());
}

void SelectPrs::Naam_LostFocus() {
  VoorNm.SetText(rt::Trim(VoorNm.Text()));
  AchterNm.SetText(rt::Trim(AchterNm.Text()));
}

void SelectPrs::Datum_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift) {
  // A false result from DatumVeldKeyDown closes the form as Back does.
  if (!DatumVeldKeyDown(veld, KeyCode, Shift)) BackButton_Click();
}

void SelectPrs::OKButton_Click() {
  Naam_LostFocus();
  BeroepTekst.SetText(rt::Trim(BeroepTekst.Text()));
  // Aggregate initialisation is positional, so this order must follow PersoonCriteria's members.
  PersoonCriteria c{VoorNm.Text(),        AchterNm.Text(),        BeroepTekst.Text(),
                    ZoekMan.Value() == 1, ZoekVrouw.Value() == 1, VanDatumGeb.Text(),
                    TotDatumGeb.Text(),   VanDatumOv.Text(),      TotDatumOv.Text()};
  if (!HeeftCriteria(c)) {
    forms::MsgBox("Geen gegevens om naar te zoeken opgegeven", forms::vbExclamation);
    return;
  }
  RapportUitvoer rapport(TijdelijkPad("ZOEK_PRS.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  // A negative return blocks showing the file; zero and above count as read.
  const bool gelezen = SchrijfPersoonSelectie(c) >= 0;
  if (rapport.SluitGoed() && gelezen) ToonBestand(rapport.Pad(), "Resultaat Selectie Personen");
  forms::Unload(*this);
}

void SelectPrs::BackButton_Click() { forms::Unload(*this); }
