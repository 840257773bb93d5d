/*
 * Runs the relation search, built like the person search with fewer fields: partner names, sex
 * boxes and one period for betrothal or marriage. OKButton_Click trims the names, builds
 * RelatieCriteria and refuses when HeeftCriteria finds none. It shows the list
 * SchrijfRelatieSelectie writes unless that returned a negative value or the file did not close
 * well.
 */
#include "reports/lists/SelectRel.h"

#include "dates/Datum.h"
#include "platform/runtime/Text.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/DatumVeld.h"
#include "reports/lists/RelatieSelectie.h"
#include "viewer/ToonBestand.h"

SelectRel::SelectRel() : Form("SelectRel") {
  VoorNm.LostFocus = Bind(&SelectRel::Naam_LostFocus);
  AchterNm.LostFocus = Bind(&SelectRel::Naam_LostFocus);
  ManLabel.Click = [this] { Wissel(ZoekMan); };
  VrouwLabel.Click = [this] { Wissel(ZoekVrouw); };
  for (forms::TextBox* veld : {&VanDatumHuw, &TotDatumHuw}) {
    veld->GotFocus = [veld] { DatumVeldGotFocus(*veld); };
    // A false result from DatumVeldKeyDown closes the form as Back does.
    veld->KeyDown = [this, veld](int16_t& KeyCode, int16_t Shift) {
      if (!DatumVeldKeyDown(*veld, KeyCode, Shift)) BackButton_Click();
    };
    veld->LostFocus = [veld] { DatumVeldLostFocus(*veld); };
  }
  OKButton.Click = Bind(&SelectRel::OKButton_Click);
  BackButton.Click = Bind(&SelectRel::BackButton_Click);
}

void SelectRel::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Selecteer Relaties");
  // Both period fields start with the pattern from LegeDatum.
  VanDatumHuw.SetText(LegeDatum());
  TotDatumHuw.SetText(LegeDatum());
}

void SelectRel::Naam_LostFocus() {
  VoorNm.SetText(rt::Trim(VoorNm.Text()));
  AchterNm.SetText(rt::Trim(AchterNm.Text()));
}

void SelectRel::OKButton_Click() {
  Naam_LostFocus();
  // Aggregate initialisation is positional, so this order must follow RelatieCriteria's members.
  const RelatieCriteria c{VoorNm.Text(),          AchterNm.Text(),    ZoekMan.Value() == 1,
                          ZoekVrouw.Value() == 1, VanDatumHuw.Text(), TotDatumHuw.Text()};
  if (!HeeftCriteria(c)) {
    forms::MsgBox("Geen gegevens om naar te zoeken opgegeven", forms::vbExclamation);
    return;
  }
  RapportUitvoer rapport(TijdelijkPad("ZOEK_REL.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  const bool gelezen = SchrijfRelatieSelectie(c) >= 0;
  if (rapport.SluitGoed() && gelezen) ToonBestand(rapport.Pad(), "Resultaat Selectie Relaties");
  // The form closes whether or not results were shown.
  forms::Unload(*this);
}

void SelectRel::BackButton_Click() { forms::Unload(*this); }
