/*
 * Runs the start dialog of a report: the number field and the two name fields are trimmed and
 * filled in as the focus leaves them, and OK turns a typed number or a name search into PersNr
 * before the report's chain of windows runs. A number is checked with ControleerRecordNr and then
 * shown with the names PersoonNaam gives for it. A key that VerwerkToets reports as a cancel, in
 * any field, acts as Terug and unloads the dialog. PersNr is the state shared with the chain: -1
 * marks a cancelled or failed step, and ToonRapport puts it back to 0.
 */
#include "reports/common/ProbandDialoog.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "text/PersoonTekst.h"
#include "viewer/ToonBestand.h"

ProbandDialoog::ProbandDialoog(std::string naam, bool achterNmOpEnter, std::string wie)
    : Form(std::move(naam)), achterNmOpEnter_(achterNmOpEnter), wie_(std::move(wie)) {
  RecordNr.KeyDown = Bind(&ProbandDialoog::RecordNr_KeyDown);
  RecordNr.LostFocus = Bind(&ProbandDialoog::RecordNr_LostFocus);
  // One handler pair serves both name fields; each lambda captures its own field, so the handlers
  // know which one to trim.
  for (forms::TextBox* veld : {&VoorNm, &AchterNm}) {
    veld->KeyDown = [this, veld](int16_t& KeyCode, int16_t Shift) { NaamVeld_KeyDown(*veld, KeyCode, Shift); };
    veld->LostFocus = [this, veld] { NaamVeld_LostFocus(*veld); };
  }
  ZoekButton.Click = Bind(&ProbandDialoog::ZoekButton_Click);
  OKButton.Click = Bind(&ProbandDialoog::OKButton_Click);
  BackButton.Click = Bind(&ProbandDialoog::BackButton_Click);
}

void ProbandDialoog::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Nummer " + wie_);
  PromptTekst.SetCaption("Geef het Persoonsnummer van de " + wie_);
  RecordNr.SetText("");
  VoorNm.SetText("");
  AchterNm.SetText("");
}

// A window of the chain that is cancelled or fails, or a report file that cannot be opened or
// written, leaves PersNr at -1.
bool ProbandDialoog::Afgebroken() { return HM().PersNr == -1; }

void ProbandDialoog::ToonRapport(const std::string& pad, const std::string& titel, std::optional<bool> html) {
  ToonBestand(pad, titel, html);
  // PersNr goes back to 0 before the dialog unloads, so Afgebroken no longer reports a cancel.
  HM().PersNr = 0;
  forms::Unload(*this);
}

void ProbandDialoog::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNr.SetText(tekst);
  // Enter on a non-empty number runs the lookup at once, so the names appear without leaving the
  // field.
  if (actie == kActieBevestigen && !tekst.empty()) RecordNr_LostFocus();
}

void ProbandDialoog::RecordNr_LostFocus() {
  const std::string tekst = rt::Trim(RecordNr.Text());
  RecordNr.SetText(tekst);
  if (tekst.empty()) {
    VoorNm.SetText("");
    AchterNm.SetText("");
    return;
  }
  // A number that is not a normal person record keeps the focus here and leaves the name fields as
  // they were.
  if (ControleerRecordNr(tekst, kPersoonsbestand, kNormaalRecord) == 0) return RecordNr.SetFocus();
  std::string voornaam, achternaam, nummer;
  PersoonNaam(static_cast<int16_t>(rt::Val(tekst)), voornaam, achternaam, nummer);
  // The number is written back as PersoonNaam returns it, next to that person's names.
  RecordNr.SetText(nummer);
  VoorNm.SetText(voornaam);
  AchterNm.SetText(achternaam);
}

void ProbandDialoog::NaamVeld_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  veld.SetText(tekst);
  // Enter trims the first-name field always, but the surname field only when achterNmOpEnter_ is
  // set.
  if (actie == kActieBevestigen && (&veld != &AchterNm || achterNmOpEnter_)) NaamVeld_LostFocus(veld);
}

void ProbandDialoog::NaamVeld_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

void ProbandDialoog::ZoekButton_Click() {
  // The pick is narrowed to int16_t. Only a positive number goes on to OK, so a search that picks
  // nothing leaves the dialog open.
  const int32_t gekozen = ZoekPersoon();
  RecordNr.SetText(NrTekst(static_cast<int16_t>(gekozen)));
  if (rt::Val(RecordNr.Text()) > 0) OKButton_Click();
}

void ProbandDialoog::OKButton_Click() {
  if (rt::Trim(RecordNr.Text()).empty()) {
    std::string voornaam = rt::Trim(VoorNm.Text());
    std::string achternaam = rt::Trim(AchterNm.Text());
    const bool metNamen = !voornaam.empty() || !achternaam.empty();
    // With no number typed, the names are used for a search; a hit fills the number and shows the
    // names as the search leaves them.
    const int16_t gevonden = ZoekPersoonOpNaam(voornaam, achternaam, "*");
    if (gevonden >= 1) {
      RecordNr.SetText(rt::CStr(gevonden));
      VoorNm.SetText(voornaam);
      AchterNm.SetText(achternaam);
    } else {
      RecordNr.SetText("");
      // No hit with names typed sends the focus to the first name without a message; with no names
      // at all the check below reports the missing number.
      if (metNamen) return VoorNm.SetFocus();
    }
  }
  if (rt::Trim(RecordNr.Text()).empty()) {
    forms::MsgBox("Geen Persoonsnummer opgegeven", forms::vbExclamation);
    return RecordNr.SetFocus();
  }
  // Enter reaches OK with the focus still in the number field, so the
  // number is checked here as well: only an existing person starts a report.
  if (ControleerRecordNr(rt::Trim(RecordNr.Text()), kPersoonsbestand, kNormaalRecord) == 0) {
    return RecordNr.SetFocus();
  }
  // PersNr is set only after the number passed the check, and Keten then runs the windows of the
  // concrete report.
  HM().PersNr = static_cast<int16_t>(rt::Val(RecordNr.Text()));
  Keten();
}

void ProbandDialoog::BackButton_Click() { forms::Unload(*this); }
