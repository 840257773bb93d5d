#include "exchange/ExpSel.h"

#include <array>

#include "base/Opmaak.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace {

int16_t Waarde(const forms::TextBox& veld) { return rt::ToInt16(rt::Val(rt::Trim(veld.Text()))).value_or(0); }

// By file number: persons 1, relations 2.
std::array<bool, 3> onleesbaar{};

}  // namespace

bool SelectieOnleesbaar(int16_t bestand) { return onleesbaar.at(static_cast<size_t>(bestand)); }

void WisSelectieOnleesbaar() { onleesbaar.fill(false); }

ExpSel::ExpSel(const ExpSelSoort& soort) : Form(soort.venster), soort_(soort) {
  RecordNr.KeyDown = Bind(&ExpSel::RecordNr_KeyDown);
  RecordNr.LostFocus = Bind(&ExpSel::RecordNr_LostFocus);
  OKButton.Click = Bind(&ExpSel::OKButton_Click);
  BackButton.Click = Bind(&ExpSel::BackButton_Click);
}

void ExpSel::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(soort_.titel);
  for (int i = 0; i <= 1; ++i) {
    RecordNr(i).SetText("");
    WisRecord(i);
  }
  const int16_t laatste =
      soort_.bestand == kPersoonsbestand ? PersoonMV77().AantalRecords() : RelatieMV77().AantalRecords();
  // No count at all (not even the administration record's 1) is a file that
  // could not be read; its message has been shown.
  if (laatste == 0) onleesbaar.at(static_cast<size_t>(soort_.bestand)) = true;
  if (laatste >= 2) {
    RecordNr(0).SetText("2");
    RecordNr_LostFocus(0);
    RecordNr(1).SetText(NrTekst(laatste));
    RecordNr_LostFocus(1);
  }
  OKButton.SetEnabled(true);
}

void ExpSel::RecordNr_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr(Index).Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNr(Index).SetText(tekst);
  if (actie == kActieBevestigen && !tekst.empty()) RecordNr_LostFocus(Index);
}

void ExpSel::RecordNr_LostFocus(int Index) {
  const std::string tekst = rt::Trim(RecordNr(Index).Text());
  RecordNr(Index).SetText(tekst);
  if (tekst.empty()) return WisRecord(Index);
  if (!ControleerRecordNr(tekst, soort_.bestand, kElkRecord)) return RecordNr(Index).SetFocus();
  const bool vervolg = !ControleerRecordNr(tekst, soort_.bestand, kNormaalRecord);
  const int16_t nr = Waarde(RecordNr(Index));
  RecordNr(Index).SetText(rt::CStr(nr));
  if (vervolg) return ToonVervolg(Index);
  ToonRecord(Index, nr);
}

void ExpSel::weiger(int Index) {
  RecordNr(Index).SetFocus();
  OKButton.SetEnabled(true);
}

void ExpSel::OKButton_Click() {
  OKButton.SetEnabled(false);
  // Enter adds without leaving the field, and a number typed over one that
  // was refused must not slip through: the fields are checked again, so
  // that record 1 and numbers past the file's end are never added.
  for (int i = 0; i <= 1; ++i) {
    const std::string tekst = rt::Trim(RecordNr(i).Text());
    if (!tekst.empty() && !ControleerRecordNr(tekst, soort_.bestand, kElkRecord)) return weiger(i);
  }
  int16_t a = Waarde(RecordNr(0));
  const int16_t b = Waarde(RecordNr(1));
  if (a == 0 && b >= 2) {
    RecordNr(0).SetText("2");
    a = 2;
  }
  // After the checks a is 0 (empty) or a record number, so a reversed
  // range is one with a real start.
  if (b < a) {
    forms::MsgBox("Ongeldige reeks: 2e recordnummer is kleiner dan het 1e", forms::vbExclamation);
    return weiger(1);
  }
  if (a >= 1) {
    onleesbaar.at(static_cast<size_t>(soort_.bestand)) = false;
    if (!VoegReeksToe(soort_.lijst(), a, b)) forms::MsgBox(soort_.volMelding, forms::vbOKOnly);
  }
  forms::Unload(*this);
}

void ExpSel::BackButton_Click() { forms::Unload(*this); }
