/*
 * Dialog that asks for a range of person records and has a card made for each. Both number boxes
 * share handlers through Index. Keys pass through VerwerkToets, and leaving a box checks and
 * normalises its number, then shows that person's names and period beside it. OK gives both boxes,
 * the file's record count, the temporary file name, the viewer title, SchrijfPersoonsKaart and
 * HM().PersNr to MaakKaarten.
 */
#include "reports/lists/PrsKrtn.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "reports/lists/KaartDialoog.h"
#include "reports/lists/PersoonsKaart.h"

PrsKrtn::PrsKrtn() : Form("PrsKrtn") {
  RecordNrPers.KeyDown = Bind(&PrsKrtn::RecordNrPers_KeyDown);
  RecordNrPers.LostFocus = Bind(&PrsKrtn::RecordNrPers_LostFocus);
  ZoekPersButton.Click = Bind(&PrsKrtn::ZoekPersButton_Click);
  OKButton.Click = Bind(&PrsKrtn::OKButton_Click);
  BackButton.Click = Bind(&PrsKrtn::BackButton_Click);
}

// The preset range is shown without the checks' messages: a set without
// persons, or one whose last record is a continuation record, opens the
// dialog quietly with the labels empty.
void PrsKrtn::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Persoonskaarten");
  // The range is preset from record 2 to the record count. ToonPersoon, not the LostFocus check,
  // fills the labels, so no message can appear at load.
  RecordNrPers(0).SetText("2");
  RecordNrPers(1).SetText(NrTekst(PersoonMV77().AantalRecords()));
  ToonPersoon(0);
  ToonPersoon(1);
}

void PrsKrtn::ToonPersoon(int Index) {
  const auto nr = static_cast<int16_t>(rt::Val(RecordNrPers(Index).Text()));
  std::string voornaam, achternaam, periode;
  PersoonMV77 persoon;
  // Numbers below 2, unreadable records and continuation records leave all three labels empty.
  // "<onbekend>" is the text given to HeleNaam for a missing name.
  if (nr >= 2 && persoon.Lees(nr) && !persoon.IsVolgRecord()) {
    persoon.HeleNaam(nr, voornaam, achternaam, "<onbekend>");
    persoon.Periode(nr, periode);
  }
  VoorNmPersoon(Index).SetCaption(voornaam);
  AchterNmPersoon(Index).SetCaption(achternaam);
  PeriodePersoon(Index).SetCaption(periode);
}

void PrsKrtn::RecordNrPers_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNrPers(Index).Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  // Cancel closes the whole dialog. Confirming with a non-empty box runs the same check as leaving
  // it, so Enter and Tab behave alike.
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNrPers(Index).SetText(tekst);
  if (actie == kActieBevestigen && !tekst.empty()) RecordNrPers_LostFocus(Index);
}

void PrsKrtn::RecordNrPers_LostFocus(int Index) {
  const std::string tekst = rt::Trim(RecordNrPers(Index).Text());
  RecordNrPers(Index).SetText(tekst);
  if (!tekst.empty()) {
    // A rejected number keeps the focus in its box, and the labels keep whatever they showed
    // before.
    if (!ControleerRecordNr(tekst, kPersoonsbestand, kNormaalRecord)) return RecordNrPers(Index).SetFocus();
    // The accepted text is rewritten through Val, so for example "007" is shown as "7".
    RecordNrPers(Index).SetText(rt::CStr(static_cast<long long>(rt::Val(tekst))));
  }
  ToonPersoon(Index);
}

void PrsKrtn::ZoekPersButton_Click(int Index) {
  // The search result goes through the same check and label update as a typed number.
  RecordNrPers(Index).SetText(NrTekst(static_cast<int16_t>(ZoekPersoon())));
  RecordNrPers_LostFocus(Index);
}

void PrsKrtn::OKButton_Click() {
  MaakKaarten(*this, RecordNrPers(0), RecordNrPers(1), PersoonMV77().AantalRecords(), "PERS_KRT.TMP",
              "Toon Persoonskaart", &SchrijfPersoonsKaart, HM().PersNr);
}

void PrsKrtn::BackButton_Click() { forms::Unload(*this); }
