/*
 * Edits the reference fields of the person record whose number was in HM().PersNr at load. Each
 * number box is checked against its file on Enter (through Toets) and on losing focus. The
 * thirteen category boxes show and set the bits of OpmCode as "+" or "-". OK reads the record
 * again, runs every check in tab order and writes the boxes into their fields.
 */
#include "repair/CorrPrsAlg.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "fields/InvoerControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "repair/VerwijsVelden.h"

namespace {

// The category bit of each box.
constexpr int kRubriekBits[] = {2, 1, 8, 4, 32, 16, 256, 128, 1024, 512, 64, 2048, 4096};

}  // namespace

// Boxes share a bottom edge at 3330 + 390 × row + 285, so a 255-high label and a 285-high box line
// up. For example, box 4 sits in column 1, row 2: x = 240 + 2280 = 2520, and a label's y = 3330 +
// 780 + 285 − 255 = 4140.
forms::Rect CorrPrsAlg::RubriekPlek(int i, int dx, int breedte, int hoogte) {
  static constexpr int kKolom[] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
  static constexpr int kRij[] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2};
  return {240 + 2280 * kKolom[i] + dx, 3330 + 390 * kRij[i] + 285 - hoogte, breedte, hoogte};
}

CorrPrsAlg::CorrPrsAlg() : Form("CorrPrsAlg") {
  RelNrOuders.KeyDown = Bind(&CorrPrsAlg::RelNrOuders_KeyDown);
  RelNrPartner.KeyDown = Bind(&CorrPrsAlg::RelNrPartner_KeyDown);
  Vervolgrecord.KeyDown = Bind(&CorrPrsAlg::Vervolgrecord_KeyDown);
  EersteOpm.KeyDown = Bind(&CorrPrsAlg::EersteOpm_KeyDown);
  RelNrOuders.LostFocus = Bind(&CorrPrsAlg::RelNrOuders_LostFocus);
  RelNrPartner.LostFocus = Bind(&CorrPrsAlg::RelNrPartner_LostFocus);
  Vervolgrecord.LostFocus = Bind(&CorrPrsAlg::Vervolgrecord_LostFocus);
  EersteOpm.LostFocus = Bind(&CorrPrsAlg::EersteOpm_LostFocus);
  RubriekTekst.LostFocus = Bind(&CorrPrsAlg::RubriekTekst_LostFocus);
  OKButton.Click = Bind(&CorrPrsAlg::OKButton_Click);
  BackButton.Click = Bind(&CorrPrsAlg::BackButton_Click);
}

void CorrPrsAlg::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Verwijzingen Persoonsrecord");
  // Kept so that OK writes this record even after HM().PersNr has changed.
  recordNr_ = HM().PersNr;
  PersoonMV77 persoon;
  if (!persoon.Lees(recordNr_)) {
    // Its boxes hold no record: OK would write them over it.
    OKButton.SetEnabled(false);
    return;
  }
  RecordNr.SetCaption(NrTekst(recordNr_));
  AchterNm.SetCaption(persoon.AchterNaamTrue());
  VoorNm.SetCaption(persoon.VoorNaamTrue());
  RelNrOuders.SetText(NrTekst(persoon.RelNrOuders()));
  // The relation fields are text and go through Val into a 16-bit number before display.
  RelNrPartner(0).SetText(NrTekst(static_cast<int16_t>(rt::Val(persoon.relatie1()))));
  RelNrPartner(1).SetText(NrTekst(static_cast<int16_t>(rt::Val(persoon.relatie2()))));
  // The third slot's value is split over RelNrPartner(2) and Vervolgrecord.
  ToonLaatsteSlot(static_cast<int16_t>(rt::Val(persoon.relatie3())), RelNrPartner(2), Vervolgrecord);
  EersteOpm.SetText(NrTekst(persoon.OpmRecord()));
  ToonRubrieken(RubriekTekst, kRubriekBits, persoon.OpmCode());
}

bool CorrPrsAlg::Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t& nul) {
  return NummerBevestigd(vak, KeyCode, Shift, nul, [this] { BackButton_Click(); });
}

// The relation boxes pass HM().RelNr to be cleared, and the remark box passes HM().OpmNr.
void CorrPrsAlg::RelNrOuders_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(RelNrOuders, KeyCode, Shift, HM().RelNr)) OudersGeldig();
}
void CorrPrsAlg::RelNrPartner_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  if (Toets(RelNrPartner(Index), KeyCode, Shift, HM().RelNr)) PartnerGeldig(Index);
}
void CorrPrsAlg::Vervolgrecord_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(Vervolgrecord, KeyCode, Shift, HM().RelNr)) VervolgGeldig();
}
void CorrPrsAlg::EersteOpm_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(EersteOpm, KeyCode, Shift, HM().OpmNr)) EersteOpmGeldig();
}

void CorrPrsAlg::RelNrOuders_LostFocus() { OudersGeldig(); }
void CorrPrsAlg::RelNrPartner_LostFocus(int Index) { PartnerGeldig(Index); }
void CorrPrsAlg::Vervolgrecord_LostFocus() { VervolgGeldig(); }
void CorrPrsAlg::EersteOpm_LostFocus() { EersteOpmGeldig(); }
void CorrPrsAlg::RubriekTekst_LostFocus(int Index) { RubriekGeldig(Index); }

bool CorrPrsAlg::OudersGeldig() { return NummerVakGeldig(RelNrOuders, kRelatiebestand, kNormaalRecord); }

// The third slot holds a relation or a continuation record, never both: a
// filled box empties the other one, even when its number is then refused.
bool CorrPrsAlg::PartnerGeldig(int Index) {
  if (Index == 2 && !rt::Trim(rt::Left(RelNrPartner(2).Text(), 5)).empty()) Vervolgrecord.SetText("");
  return NummerVakGeldig(RelNrPartner(Index), kRelatiebestand, kNormaalRecord);
}

bool CorrPrsAlg::VervolgGeldig() {
  if (!rt::Trim(rt::Left(Vervolgrecord.Text(), 5)).empty()) RelNrPartner(2).SetText("");
  return NummerVakGeldig(Vervolgrecord, kPersoonsbestand, kVervolgRecord);
}

bool CorrPrsAlg::EersteOpmGeldig() { return NummerVakGeldig(EersteOpm, kOpmerkingenbestand, kElkRecord, false); }

bool CorrPrsAlg::RubriekGeldig(int Index) {
  forms::TextBox& vak = RubriekTekst(Index);
  vak.SetText(rt::Trim(vak.Text()));
  // Only exactly "+" or "-" passes after trimming, so an empty box or the default "W" is refused.
  if (vak.Text() == "+" || vak.Text() == "-") return true;
  forms::MsgBox("Alleen - en + toegestaan.", forms::vbExclamation);
  vak.SetFocus();
  return false;
}

bool CorrPrsAlg::AllesGeldig() {
  if (!OudersGeldig()) return false;
  for (int i = 0; i <= 2; ++i) {
    if (!PartnerGeldig(i)) return false;
  }
  if (!VervolgGeldig() || !EersteOpmGeldig()) return false;
  // The bounds come from the array itself (0 to 12), so this loop follows the box count.
  for (int i = RubriekTekst.LBound(); i <= RubriekTekst.UBound(); ++i) {
    if (!RubriekGeldig(i)) return false;
  }
  return true;
}

// OK checks every box again (OK can be reached without leaving the box
// being typed in), so that only numbers the checks accept reach the record.
void CorrPrsAlg::OKButton_Click() {
  // Sets the shared number back to the record this window was opened with.
  HM().PersNr = recordNr_;
  PersoonMV77 persoon;
  // A record that can no longer be read closes the window without writing.
  if (!persoon.Lees(recordNr_)) return forms::Unload(*this);
  if (!AllesGeldig()) return;
  // The warning is shown first and then the record is written anyway.
  WaarschuwZonderEersteOpm(EersteOpm, RubriekTekst);
  persoon.Zet("Ouders", RelNrOuders.Text());
  persoon.Zet("Relatie1", RelNrPartner(0).Text());
  persoon.Zet("Relatie2", RelNrPartner(1).Text());
  // The third slot field is filled from whichever of its two boxes holds a number.
  persoon.Zet("Relatie3", LaatsteSlotTekst(RelNrPartner(2), Vervolgrecord));
  persoon.Zet("OpmRecord", EersteOpm.Text());
  // Only boxes holding "+" set their bit, so "+" in just Voornaam and Achternaam gives 2 + 1 = 3.
  persoon.Zet("OpmCode", rt::CStr(RubriekMasker(RubriekTekst, kRubriekBits)));
  // A failed write keeps the window open with the typed values.
  if (persoon.Schrijf()) forms::Unload(*this);
}

void CorrPrsAlg::BackButton_Click() { forms::Unload(*this); }
