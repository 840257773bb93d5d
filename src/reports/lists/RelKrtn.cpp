/*
 * Dialog for relation cards over a range of relation records. Its flow matches the person-card
 * dialog, but beside each number it shows the man's and the woman's numbers and names, and it has
 * no search button. OK gives the range, the relation file's record count, the temporary file, the
 * viewer title, SchrijfRelatieKaart and HM().RelNr to MaakKaarten.
 */
#include "reports/lists/RelKrtn.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/KaartDialoog.h"
#include "reports/lists/RelatieKaart.h"

RelKrtn::RelKrtn() : Form("RelKrtn") {
  RecordNrRel.KeyDown = Bind(&RelKrtn::RecordNrRel_KeyDown);
  RecordNrRel.LostFocus = Bind(&RelKrtn::RecordNrRel_LostFocus);
  OKButton.Click = Bind(&RelKrtn::OKButton_Click);
  BackButton.Click = Bind(&RelKrtn::BackButton_Click);
}

// As for the person cards, the preset range is shown without messages.
void RelKrtn::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Relatiekaarten");
  RecordNrRel(0).SetText("2");
  RecordNrRel(1).SetText(NrTekst(RelatieMV77().AantalRecords()));
  ToonRelatie(0);
  ToonRelatie(1);
}

void RelKrtn::ToonRelatie(int Index) {
  const auto nr = static_cast<int16_t>(rt::Val(RecordNrRel(Index).Text()));
  RelatieMV77 relatie;
  int16_t man = 0, vrouw = 0;
  // Partners are taken only from a readable normal record numbered 2 or higher; otherwise both
  // stay 0.
  if (nr >= 2 && relatie.Lees(nr) && !relatie.IsVolgRecord()) {
    man = relatie.ManNr();
    vrouw = relatie.VrouwNr();
  }
  // gelezen reads the record again, without the continuation test, and decides whether the partner
  // number labels get any text. An unreadable number or one below 2 leaves them blank.
  const bool gelezen = nr >= 2 && relatie.Lees(nr);
  PersoonMV77 persoon;
  auto toon = [&](int16_t p, forms::Label& nrLabel, forms::Label& voor, forms::Label& achter) {
    std::string voornaam, achternaam;
    // A partner number of 0 reads no name, but its number label still receives NrTekst(0) whenever
    // the record was read.
    if (gelezen && p != 0) persoon.HeleNaam(p, voornaam, achternaam, "<onbekend>");
    nrLabel.SetCaption(gelezen ? NrTekst(p) : "");
    voor.SetCaption(voornaam);
    achter.SetCaption(achternaam);
  };
  toon(man, RecordNrMan(Index), VoorNmMan(Index), AchterNmMan(Index));
  toon(vrouw, RecordNrVrouw(Index), VoorNmVrouw(Index), AchterNmVrouw(Index));
}

void RelKrtn::RecordNrRel_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNrRel(Index).Text();
  int16_t actie = kActieGeen;
  // Relation numbers are filtered with the same key rules as person number fields.
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNrRel(Index).SetText(tekst);
  if (actie == kActieBevestigen && !tekst.empty()) RecordNrRel_LostFocus(Index);
}

void RelKrtn::RecordNrRel_LostFocus(int Index) {
  const std::string tekst = rt::Trim(RecordNrRel(Index).Text());
  RecordNrRel(Index).SetText(tekst);
  if (!tekst.empty()) {
    // The number is checked against the relation file; when it is rejected, the focus stays in the
    // box and the labels are left unchanged.
    if (!ControleerRecordNr(tekst, kRelatiebestand, kNormaalRecord)) return RecordNrRel(Index).SetFocus();
    RecordNrRel(Index).SetText(rt::CStr(static_cast<long long>(rt::Val(tekst))));
  }
  ToonRelatie(Index);
}

void RelKrtn::OKButton_Click() {
  MaakKaarten(*this, RecordNrRel(0), RecordNrRel(1), RelatieMV77().AantalRecords(), "REL_KRT.TMP", "Toon Relatiekaart",
              &SchrijfRelatieKaart, HM().RelNr);
}

void RelKrtn::BackButton_Click() { forms::Unload(*this); }
