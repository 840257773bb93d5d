/*
 * Drives the kinship dialog, where index 0 and 1 of every control array stand for the first and
 * second person. Each number field is filled by typing or by the person picker, is normalised on
 * losing focus and then shows that person's names. OKButton_Click checks that two different
 * numbers were given and has SchrijfVerwantschap write the chain into a temporary list file. A
 * callback shows the count of persons checked during that run. It then shows the file and closes
 * the form.
 */
#include "reports/lists/SchemaVerwantschap.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Verwanten.h"
#include "text/PersoonTekst.h"
#include "viewer/ToonBestand.h"

SchemaVerwantschap::SchemaVerwantschap() : Form("SchemaVerwantschap") {
  PersNr.KeyDown = Bind(&SchemaVerwantschap::PersNr_KeyDown);
  PersNr.LostFocus = Bind(&SchemaVerwantschap::PersNr_LostFocus);
  ZoekButton.Click = Bind(&SchemaVerwantschap::ZoekButton_Click);
  OKButton.Click = Bind(&SchemaVerwantschap::OKButton_Click);
  BackButton.Click = Bind(&SchemaVerwantschap::BackButton_Click);
}

void SchemaVerwantschap::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Schema Verwantschap");
  for (int i = 0; i <= 1; ++i) {
    PersNr(i).SetText("");
    VoorNm(i).SetCaption("");
    AchterNm(i).SetCaption("");
  }
}

// VerwerkToets edits the text and reports an action. On cancel the field is emptied before the
// start check runs, so that check finds fewer than two persons; the edited text is written back
// afterwards.
void SchemaVerwantschap::PersNr_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = PersNr(Index).Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) {
    PersNr(Index).SetText("");
    OKButton_Click();
  }
  PersNr(Index).SetText(tekst);
  // Confirming a non-empty number clears the shared current-person number and then looks the field
  // up as on leaving it.
  if (!tekst.empty() && actie == kActieBevestigen) {
    HM().PersNr = 0;
    PersNr_LostFocus(Index);
  }
}

void SchemaVerwantschap::PersNr_LostFocus(int Index) {
  // The text is padded, cut to five characters and trimmed, e.g. " 12" gives "12"; an empty result
  // leaves the name labels as they were.
  const std::string tekst = rt::Trim(rt::Left(PersNr(Index).Text() + "     ", 5));
  PersNr(Index).SetText(tekst);
  if (tekst.empty()) return;
  // An invalid number keeps focus in the field and leaves the names unchanged.
  if (!ControleerRecordNr(tekst, kPersoonsbestand, kNormaalRecord)) return PersNr(Index).SetFocus();
  std::string voornaam, achternaam, nrTekst;
  // PersoonNaam fills both names and the number text that replaces the typed one.
  PersoonNaam(static_cast<int16_t>(rt::Val(tekst)), voornaam, achternaam, nrTekst);
  PersNr(Index).SetText(nrTekst);
  VoorNm(Index).SetCaption(voornaam);
  AchterNm(Index).SetCaption(achternaam);
  VoorNm(Index).Refresh();
  AchterNm(Index).Refresh();
}

void SchemaVerwantschap::ZoekButton_Click(int Index) {
  HM().PersNr = 0;
  // NrTekst formats the picker's result, which is then handled like a typed entry.
  PersNr(Index).SetText(NrTekst(static_cast<int16_t>(ZoekPersoon())));
  PersNr_LostFocus(Index);
}

std::string SchemaVerwantschap::Naam(int Index) {
  // LTrim drops the separating blank when the first name is empty, e.g. "" and "Jansen" give
  // "Jansen".
  return rt::LTrim(rt::Trim(VoorNm(Index).Caption()) + " " + rt::Trim(AchterNm(Index).Caption()));
}

void SchemaVerwantschap::OKButton_Click() {
  PersNr(0).SetText(rt::Trim(PersNr(0).Text()));
  PersNr(1).SetText(rt::Trim(PersNr(1).Text()));
  if (PersNr(0).Text().empty() || PersNr(1).Text().empty()) {
    forms::MsgBox("Geen 2 personen opgegeven. Verwantschap niet mogelijk.", forms::vbExclamation);
    return PersNr(0).SetFocus();
  }
  // The texts are compared after trimming, so " 7" and "7" count as the same person.
  if (PersNr(0).Text() == PersNr(1).Text()) {
    forms::MsgBox("Geef 2 verschillende personen op a.u.b.", forms::vbExclamation);
    return PersNr(0).SetFocus();
  }
  OKButton.SetEnabled(false);
  RapportUitvoer rapport(TijdelijkPad("VERWANT.TMP"), RapportUitvoer::Lijst);
  if (!rapport.Open()) return forms::Unload(*this);
  const auto a = static_cast<int16_t>(rt::Val(PersNr(0).Text()));
  const auto b = static_cast<int16_t>(rt::Val(PersNr(1).Text()));
  // The callback gets the number of persons checked so far and shows it at once through Refresh.
  SchrijfVerwantschap(a, b, Naam(0), Naam(1), [this](int i) {
    PersonenGedaan.SetText(rt::CStr(i));
    PersonenGedaan.Refresh();
  });
  if (rapport.SluitGoed()) ToonBestand(rapport.Pad(), "Schema Verwantschap");
  // The form closes whether or not the file was shown.
  forms::Unload(*this);
}

void SchemaVerwantschap::BackButton_Click() { forms::Unload(*this); }
