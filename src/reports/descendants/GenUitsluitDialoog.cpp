/*
 * Runs the shared exclusion dialog. Each of the 15 rows takes a person number, which is checked on
 * Enter, on leaving the field and again on OK, and then shows that person's name and period. A
 * row's Zoek button fills the number from a person search. OK copies every row into
 * GenRecordNrVolgNiet, and Terug sets PersNr to -1.
 */
#include "reports/descendants/GenUitsluitDialoog.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"

GenUitsluitDialoog::GenUitsluitDialoog(std::string naam, std::string titel)
    : Form(std::move(naam)), titel_(std::move(titel)) {
  // The row handlers receive the control-array index, so one handler serves all 15 rows.
  RecordNrVolgNiet.KeyDown = Bind(&GenUitsluitDialoog::RecordNr_KeyDown);
  RecordNrVolgNiet.LostFocus = Bind(&GenUitsluitDialoog::RecordNr_LostFocus);
  ZoekButton.Click = Bind(&GenUitsluitDialoog::ZoekButton_Click);
  OKButton.Click = Bind(&GenUitsluitDialoog::OKButton_Click);
  BackButton.Click = Bind(&GenUitsluitDialoog::BackButton_Click);
}

void GenUitsluitDialoog::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(titel_);
  ToonStamouderKop(NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);
  // Rows 0 to 14 are cleared on every load, so a list from an earlier showing is never on screen.
  for (int i = 0; i <= 14; ++i) {
    RecordNrVolgNiet(i).SetText("");
    VoorNmVolgNiet(i).SetCaption("");
    AchterNmVolgNiet(i).SetCaption("");
    PeriodeVolgNiet(i).SetCaption("");
  }
}

void GenUitsluitDialoog::RecordNr_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  forms::TextBox& veld = RecordNrVolgNiet(Index);
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  // The key filter may change the key, the text and the action; a cancel action ends the dialog as
  // Terug does, before the text is written back.
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  veld.SetText(tekst);
  // A confirming key on a non-empty field runs the same check as leaving it.
  if (!tekst.empty() && ControleerbijToets(KeyCode, actie)) {
    HM().PersNr = 0;
    RecordNr_LostFocus(Index);
  }
}

bool GenUitsluitDialoog::RecordNr_Controle(int Index) {
  forms::TextBox& veld = RecordNrVolgNiet(Index);
  const std::string tekst = rt::Trim(veld.Text());
  veld.SetText(tekst);
  if (tekst.empty()) {
    VoorNmVolgNiet(Index).SetCaption("");
    AchterNmVolgNiet(Index).SetCaption("");
    PeriodeVolgNiet(Index).SetCaption("");
    return true;
  }
  // A refused number keeps its text and labels, and the caller puts the focus back on the row.
  if (ControleerRecordNr(tekst, kPersoonsbestand, kNormaalRecord) == 0) return false;
  const auto nr = static_cast<int16_t>(rt::Val(tekst));
  // The shown number is rewritten from its value, so 0012 becomes 12.
  veld.SetText(rt::Trim(rt::CStr(nr)));
  PersoonMV77 persoon;
  std::string voornaam, achternaam, periode;
  persoon.HeleNaam(nr, voornaam, achternaam, "<onbekend>");
  persoon.Periode(nr, periode);
  VoorNmVolgNiet(Index).SetCaption(voornaam);
  AchterNmVolgNiet(Index).SetCaption(achternaam);
  PeriodeVolgNiet(Index).SetCaption(periode);
  return true;
}

void GenUitsluitDialoog::RecordNr_LostFocus(int Index) {
  if (!RecordNr_Controle(Index)) RecordNrVolgNiet(Index).SetFocus();
}

// A search left without a choice empties the row and does not end the
// chain.
void GenUitsluitDialoog::ZoekButton_Click(int Index) {
  const auto gekozen = static_cast<int16_t>(ZoekPersoon());
  RecordNrVolgNiet(Index).SetText(NrTekst(gekozen));
  HM().PersNr = gekozen;
}

// Every row is checked again: OK can be reached without leaving a field,
// and only existing persons go into the list.
void GenUitsluitDialoog::OKButton_Click() {
  for (int i = 0; i <= 14; ++i) {
    if (!RecordNr_Controle(i)) return RecordNrVolgNiet(i).SetFocus();
  }
  GenParameters& gp = GP();
  for (int i = 0; i <= 14; ++i) {
    // Each row is copied to the slot of the same index, its trimmed text read as a number.
    gp.GenRecordNrVolgNiet[static_cast<size_t>(i)] =
        static_cast<int16_t>(rt::Val(rt::Trim(RecordNrVolgNiet(i).Text())));
  }
  forms::Unload(*this);
}

// The base rule: only the confirm action checks at once.
bool GenUitsluitDialoog::ControleerbijToets(int16_t, int16_t actie) const { return actie == kActieBevestigen; }

void GenUitsluitDialoog::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
