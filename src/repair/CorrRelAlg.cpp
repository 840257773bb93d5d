#include "repair/CorrRelAlg.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "fields/InvoerControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RelatieMV77.h"
#include "repair/VerwijsVelden.h"

namespace {

// Box i stands for bit 2^i of the magnitude of the (negative) mask.
constexpr int kRubriekBits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};

}  // namespace

forms::Rect CorrRelAlg::KindPlek(int i, int dx, int breedte, int hoogte) {
  int kolom = i > 15 ? 2 : (i - 1) / 5;
  int rij = i > 15 ? 5 : (i - 1) % 5;
  return {240 + 2880 * kolom + dx, 1560 + 420 * rij + 285 - hoogte, breedte, hoogte};
}

forms::Rect CorrRelAlg::RubriekPlek(int i, int dx, int breedte, int hoogte) {
  return {1560 + 2520 * (i / 3) + dx, 4500 + 390 * (i % 3) + 285 - hoogte, breedte, hoogte};
}

CorrRelAlg::CorrRelAlg() : Form("CorrRelAlg") {
  PersNrMan.KeyDown = Bind(&CorrRelAlg::PersNrMan_KeyDown);
  PersNrVrouw.KeyDown = Bind(&CorrRelAlg::PersNrVrouw_KeyDown);
  PersNrKind.KeyDown = Bind(&CorrRelAlg::PersNrKind_KeyDown);
  Vervolgrecord.KeyDown = Bind(&CorrRelAlg::Vervolgrecord_KeyDown);
  EersteOpm.KeyDown = Bind(&CorrRelAlg::EersteOpm_KeyDown);
  PersNrMan.LostFocus = Bind(&CorrRelAlg::PersNrMan_LostFocus);
  PersNrVrouw.LostFocus = Bind(&CorrRelAlg::PersNrVrouw_LostFocus);
  PersNrKind.LostFocus = Bind(&CorrRelAlg::PersNrKind_LostFocus);
  Vervolgrecord.LostFocus = Bind(&CorrRelAlg::Vervolgrecord_LostFocus);
  EersteOpm.LostFocus = Bind(&CorrRelAlg::EersteOpm_LostFocus);
  OKButton.Click = Bind(&CorrRelAlg::OKButton_Click);
  BackButton.Click = Bind(&CorrRelAlg::BackButton_Click);
}

void CorrRelAlg::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Verwijzingen Relatierecord");
  recordNr_ = HM().RelNr;
  RelatieMV77 relatie;
  if (!relatie.Lees(recordNr_)) {
    // Its boxes hold no record: OK would write them over it.
    OKButton.SetEnabled(false);
    return;
  }
  RecordNr.SetCaption(NrTekst(recordNr_));
  PersNrMan.SetText(NrTekst(relatie.ManNr()));
  PersNrVrouw.SetText(NrTekst(relatie.VrouwNr()));
  EersteOpm.SetText(NrTekst(relatie.OpmRecord()));
  ToonRubrieken(RubriekTekst, kRubriekBits, -relatie.OpmCode());
  for (int16_t i = 1; i <= 14; ++i) PersNrKind(i).SetText(NrTekst(static_cast<int16_t>(rt::Val(relatie.kind(i)))));
  ToonLaatsteSlot(static_cast<int16_t>(rt::Val(relatie.kind(15))), PersNrKind(15), Vervolgrecord);
  // The names are shown as the record stands at opening; a changed number
  // does not refresh them.
  ToonNamen(relatie.ManNr(), VoorNmMan, AchterNmMan);
  ToonNamen(relatie.VrouwNr(), VoorNmVrouw, AchterNmVrouw);
}

bool CorrRelAlg::Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t& nul) {
  return NummerBevestigd(vak, KeyCode, Shift, nul, [this] { BackButton_Click(); });
}

void CorrRelAlg::PersNrMan_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(PersNrMan, KeyCode, Shift, HM().PersNr)) PartnerGeldig(PersNrMan);
}
void CorrRelAlg::PersNrVrouw_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(PersNrVrouw, KeyCode, Shift, HM().PersNr)) PartnerGeldig(PersNrVrouw);
}
void CorrRelAlg::PersNrKind_KeyDown(int Index, int16_t& KeyCode, int16_t Shift) {
  if (Toets(PersNrKind(Index), KeyCode, Shift, HM().PersNr)) KindGeldig(Index);
}
void CorrRelAlg::Vervolgrecord_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(Vervolgrecord, KeyCode, Shift, HM().PersNr)) VervolgGeldig();
}
void CorrRelAlg::EersteOpm_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(EersteOpm, KeyCode, Shift, HM().OpmNr)) EersteOpmGeldig();
}

void CorrRelAlg::PersNrMan_LostFocus() { PartnerGeldig(PersNrMan); }
void CorrRelAlg::PersNrVrouw_LostFocus() { PartnerGeldig(PersNrVrouw); }
void CorrRelAlg::PersNrKind_LostFocus(int Index) { KindGeldig(Index); }
void CorrRelAlg::Vervolgrecord_LostFocus() { VervolgGeldig(); }
void CorrRelAlg::EersteOpm_LostFocus() { EersteOpmGeldig(); }

bool CorrRelAlg::PartnerGeldig(forms::TextBox& vak) { return NummerVakGeldig(vak, kPersoonsbestand, kNormaalRecord); }

// The fifteenth slot holds a child or a continuation record, never both: a
// filled box empties the other one, even when its number is then refused.
bool CorrRelAlg::KindGeldig(int Index) {
  if (Index == 15 && !rt::Trim(rt::Left(PersNrKind(15).Text(), 5)).empty()) Vervolgrecord.SetText("");
  return NummerVakGeldig(PersNrKind(Index), kPersoonsbestand, kNormaalRecord);
}

bool CorrRelAlg::VervolgGeldig() {
  if (!rt::Trim(rt::Left(Vervolgrecord.Text(), 5)).empty()) PersNrKind(15).SetText("");
  return NummerVakGeldig(Vervolgrecord, kRelatiebestand, kVervolgRecord);
}

bool CorrRelAlg::EersteOpmGeldig() { return NummerVakGeldig(EersteOpm, kOpmerkingenbestand, kElkRecord, false); }

bool CorrRelAlg::AllesGeldig() {
  if (!PartnerGeldig(PersNrMan) || !PartnerGeldig(PersNrVrouw)) return false;
  for (int i = 1; i <= 15; ++i) {
    if (!KindGeldig(i)) return false;
  }
  return VervolgGeldig() && EersteOpmGeldig();
}

// OK checks every number box again (OK can be reached without leaving the
// box being typed in), so that only numbers the checks accept reach the
// record. The category boxes take any character: only "-" leaves a bit off.
void CorrRelAlg::OKButton_Click() {
  HM().RelNr = recordNr_;
  RelatieMV77 relatie;
  if (!relatie.Lees(recordNr_)) return forms::Unload(*this);
  if (!AllesGeldig()) return;
  WaarschuwZonderEersteOpm(EersteOpm, RubriekTekst);
  relatie.Zet("ManNr", PersNrMan.Text());
  relatie.Zet("VrouwNr", PersNrVrouw.Text());
  for (int i = 1; i <= 14; ++i) relatie.Zet("Kind" + std::to_string(i), PersNrKind(i).Text());
  relatie.Zet("Kind15", LaatsteSlotTekst(PersNrKind(15), Vervolgrecord));
  relatie.Zet("OpmRecord", EersteOpm.Text());
  relatie.Zet("OpmCode", rt::CStr(-RubriekMasker(RubriekTekst, kRubriekBits)));
  if (relatie.Schrijf()) forms::Unload(*this);
}

void CorrRelAlg::BackButton_Click() { forms::Unload(*this); }
