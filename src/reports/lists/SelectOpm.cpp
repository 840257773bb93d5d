/*
 * Searches the remark file for a text. OKButton_Click refuses an empty search text and opens a
 * temporary list file for SchrijfOpmerkingSelectie to write the hits into. It shows the file only
 * when it closed well and the remark count was readable. Clicking a case option's label selects
 * that option.
 */
#include "reports/lists/SelectOpm.h"

#include "base/Hoofdmodule.h"
#include "base/ZoekVorm.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/OpmRegelsNaBreuk.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/LijstRegel.h"
#include "viewer/ToonBestand.h"
#include "records/RecordInhoud.h"

SelectOpm::SelectOpm() : Form("SelectOpm") {
  LabelCapsGevoelig.Click = [this] { OptionCapsJa.SetValue(true); };
  LabelCapsOngevoelig.Click = [this] { OptionCapsNee.SetValue(true); };
  OKButton.Click = Bind(&SelectOpm::OKButton_Click);
  BackButton.Click = Bind(&SelectOpm::BackButton_Click);
}

void SelectOpm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Selecteer Opmerkingen");
}

bool SchrijfOpmerkingSelectie(const std::string& zoek, bool hoofdletters) {
  OpmMV77 opm;
  // ZoekVorm puts the search text in stored form. Without case sensitivity it and each line are
  // upper-cased, e.g. "amsterdam" then finds "Amsterdam".
  const std::string gezocht = hoofdletters ? ZoekVorm(zoek) : rt::UCase(ZoekVorm(zoek));
  const int16_t laatste = opm.AantalRecords();
  if (records::AantalOnleesbaar(laatste, records::Bestand::Opmerkingen)) return false;
  OpmRegelsNaBreuk naBreuk(laatste);
  // Records run from 2 up to the count, and HM().OpmNr is set before each call to Lees, which
  // takes no number.
  for (int nr = 2; nr <= laatste; ++nr) {
    HM().OpmNr = static_cast<int16_t>(nr);
    // Unreadable records and records with rubric 0 are skipped.
    if (!opm.Lees() || opm.Rubriek() == 0) continue;
    const std::string regel = opm.Tekstregel();
    // A hit gets a reference from the rubric's sign: negative gives 'R', anything else 'P', with
    // the record it belongs to.
    if ((hoofdletters ? regel : rt::UCase(regel)).find(gezocht) == std::string::npos) continue;
    // A line break where the line meets the one before or after it ends
    // nothing of the hit's own line; blanks typed after it stay.
    SchrijfRegel(RecordVerwijzing(opm.Rubriek() < 0 ? 'R' : 'P', opm.BijRecord()) + " ",
                 std::string(rt::TrimBreaks(naBreuk.Tekstregel(static_cast<int16_t>(nr), opm))));
  }
  // The closing empty line is written even when nothing matched.
  SchrijfRegel("");
  return true;
}

void SelectOpm::OKButton_Click() {
  const std::string zoek = rt::Trim(ZoekTekst.Text());
  if (zoek.empty()) {
    forms::MsgBox("Geen tekst om naar te zoeken opgegeven", forms::vbExclamation);
    return;
  }
  RapportUitvoer rapport(TijdelijkPad("ZOEK_OPM.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  const bool gelezen = SchrijfOpmerkingSelectie(zoek, OptionCapsJa.Value());
  if (rapport.SluitGoed() && gelezen) ToonBestand(rapport.Pad(), "Resultaat Selectie Opmerkingen");
  forms::Unload(*this);
}

void SelectOpm::BackButton_Click() { forms::Unload(*this); }
