/*
 * Loads one remark record, whose number comes from the shared HM().OpmNr, into a window that shows
 * its text, category, owner names and the texts its two chain pointers lead to, and writes back
 * only the three pointer fields. Form_Load fills the boxes, then ToonEigenaar, ToonPersoon and
 * ToonVolgende fill the labels. These overwrite HM().OpmNr, PersNr and RelNr as they go, so OK
 * takes the record number from the RecordNr label instead. Each box is checked when Enter is
 * pressed and when it loses focus, and OK runs all the checks again before writing. If the record
 * cannot be read on load, OK stays disabled.
 */
#include "repair/CorrOpmAlg.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/RelatieMV77.h"
#include "repair/VerwijsVelden.h"

namespace {

// Shown in a box or name label in place of a record number that ControleerRecordNr refuses.
constexpr const char* kFoutTekst = ">> Fout: recordnummer incorrect <<";

// A free record shows as a general remark of a person.
constexpr int16_t kAlgemeen = 4096;

// Category codes are single bits, positive for person fields and negative for relation fields. Any
// code not in the table gets the general name: 8 gives ">> Geb Datum", while 4096 (kAlgemeen)
// gives ">> Algemeen".
std::string RubriekNaamVan(int16_t code) {
  struct Rubriek {
    int16_t code;
    const char* naam;
  };
  static constexpr Rubriek kNamen[] = {
      {1, "Achternaam"},      {2, "Voornaam"},          {4, "Geb Plaats"},       {8, "Geb Datum"},
      {16, "Doop Plaats"},    {32, "Doop Datum"},       {64, "Religie"},         {128, "Ov Plaats"},
      {256, "Ov Datum"},      {512, "Begr Plaats"},     {1024, "Begr Datum"},    {2048, "Beroep"},
      {-1, "Otr Plaats"},     {-2, "Otr Datum"},        {-4, "Wet Huw Plaats"},  {-8, "Wet Huw Datum"},
      {-16, "Wet Huw Soort"}, {-32, "Kerk Huw Plaats"}, {-64, "Kerk Huw Datum"}, {-128, "Kerk Huw Gezindte"},
  };
  for (const Rubriek& r : kNamen) {
    if (r.code == code) return std::string(">> ") + r.naam;
  }
  return ">> Algemeen";
}

}  // namespace

CorrOpmAlg::CorrOpmAlg() : Form("CorrOpmAlg") {
  HoortBijSoort.KeyDown = Bind(&CorrOpmAlg::HoortBijSoort_KeyDown);
  BijRecordTekst.KeyDown = Bind(&CorrOpmAlg::BijRecordTekst_KeyDown);
  VolgRegelTekst.KeyDown = Bind(&CorrOpmAlg::VolgRegelTekst_KeyDown);
  VolgOpmTekst.KeyDown = Bind(&CorrOpmAlg::VolgOpmTekst_KeyDown);
  HoortBijSoort.KeyPress = Bind(&CorrOpmAlg::HoortBijSoort_KeyPress);
  HoortBijSoort.LostFocus = Bind(&CorrOpmAlg::HoortBijSoort_LostFocus);
  BijRecordTekst.LostFocus = Bind(&CorrOpmAlg::BijRecordTekst_LostFocus);
  VolgRegelTekst.LostFocus = Bind(&CorrOpmAlg::VolgRegelTekst_LostFocus);
  VolgOpmTekst.LostFocus = Bind(&CorrOpmAlg::VolgOpmTekst_LostFocus);
  OKButton.Click = Bind(&CorrOpmAlg::OKButton_Click);
  BackButton.Click = Bind(&CorrOpmAlg::BackButton_Click);
}

void CorrOpmAlg::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Verwijzingen Opmerkingenrecord");
  RecordNr.SetCaption(rt::CStr(HM().OpmNr));
  OpmMV77 opm;
  if (!opm.Lees()) {
    // Its boxes hold no record: OK would write them over it.
    OKButton.SetEnabled(false);
    return;
  }
  OpmTekst(0).SetCaption(opm.Tekstregel());
  // Category 0 becomes kAlgemeen, so a free record falls on the person side (P) and is named as a
  // general remark. Only negative codes give R.
  int16_t rubriek = opm.Rubriek() == 0 ? kAlgemeen : opm.Rubriek();
  HoortBijSoort.SetText(rubriek >= 1 ? "P" : "R");
  BijRecordTekst.SetText(rt::CStr(opm.BijRecord()));
  VolgRegelTekst.SetText(rt::CStr(opm.VolgRegel()));
  VolgOpmTekst.SetText(rt::CStr(opm.BijZelfde()));
  RubriekCode.SetCaption(rt::CStr(rubriek));
  RubriekNaam.SetCaption(RubriekNaamVan(rubriek));
  // When the owner relation cannot be read, the two pointer texts stay empty.
  if (!ToonEigenaar(rubriek)) return;
  ToonVolgende(VolgRegelTekst, OpmTekst(1));
  ToonVolgende(VolgOpmTekst, OpmTekst(2));
}

bool CorrOpmAlg::ToonEigenaar(int16_t rubriek) {
  // Row 1 holds only a relation's woman, so it is hidden when the owner is a person.
  bool relatieEigenaar = rubriek < 1;
  VoorNm(1).SetVisible(relatieEigenaar);
  AchterNm(1).SetVisible(relatieEigenaar);
  if (!relatieEigenaar) {
    if (!ControleerRecordNr(BijRecordTekst.Text(), kPersoonsbestand, kNormaalRecord))
      BijRecordTekst.SetText(kFoutTekst);
    HM().PersNr = static_cast<int16_t>(rt::Val(BijRecordTekst.Text()));
    ToonPersoon(HM().PersNr, 0);
    return true;
  }
  // A refused relation number shows no names but still returns true, so the two pointer texts are
  // filled all the same.
  if (!ControleerRecordNr(BijRecordTekst.Text(), kRelatiebestand, kNormaalRecord)) {
    BijRecordTekst.SetText(kFoutTekst);
    return true;
  }
  HM().RelNr = static_cast<int16_t>(rt::Val(BijRecordTekst.Text()));
  RelatieMV77 relatie;
  if (!relatie.Lees(HM().RelNr)) return false;
  ToonPersoon(relatie.ManNr(), 0);
  ToonPersoon(relatie.VrouwNr(), 1);
  return true;
}

void CorrOpmAlg::ToonPersoon(int16_t nr, int rij) {
  if (ControleerRecordNr(rt::CStr(nr), kPersoonsbestand, kNormaalRecord))
    return ToonNamen(nr, VoorNm(rij), AchterNm(rij));
  VoorNm(rij).SetCaption(kFoutTekst);
  AchterNm(rij).SetCaption("");
}

void CorrOpmAlg::ToonVolgende(const forms::TextBox& vak, forms::Label& tekst) {
  // This overwrites the shared HM().OpmNr, which is why OKButton_Click reads the record number
  // back from RecordNr. A pointer below 1 ends the chain and blanks the label.
  HM().OpmNr = static_cast<int16_t>(rt::Val(vak.Text()));
  if (HM().OpmNr < 1) return tekst.SetCaption("");
  OpmMV77 opm;
  tekst.SetCaption(opm.Lees() ? opm.Tekstregel() : ">> Leesfout bij opm-record " + rt::CStr(HM().OpmNr) + " <<");
}

bool CorrOpmAlg::Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift) {
  int16_t actie = VerwijsToets(vak, KeyCode, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) {
    BackButton_Click();
    return false;
  }
  return actie == kActieBevestigen;
}

void CorrOpmAlg::HoortBijSoort_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(HoortBijSoort, KeyCode, Shift)) SoortGeldig();
}
void CorrOpmAlg::BijRecordTekst_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(BijRecordTekst, KeyCode, Shift) && !BijRecordTekst.Text().empty()) EigenaarGeldig();
}
void CorrOpmAlg::VolgRegelTekst_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(VolgRegelTekst, KeyCode, Shift)) VolgendeGeldig(VolgRegelTekst);
}
void CorrOpmAlg::VolgOpmTekst_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (Toets(VolgOpmTekst, KeyCode, Shift)) VolgendeGeldig(VolgOpmTekst);
}

// A typed character replaces the kind, in capitals; control keys such as
// Backspace keep their usual meaning.
void CorrOpmAlg::HoortBijSoort_KeyPress(int16_t& KeyAscii) {
  // Codes below 32 are control keys and pass through unchanged. Setting KeyAscii to 0 keeps the
  // box from inserting the character a second time on top of the text set here.
  if (KeyAscii < 32) return;
  HoortBijSoort.SetText(std::string(1, rt::UCaseChar(static_cast<char>(KeyAscii))));
  KeyAscii = 0;
}

void CorrOpmAlg::HoortBijSoort_LostFocus() { SoortGeldig(); }
void CorrOpmAlg::BijRecordTekst_LostFocus() { EigenaarGeldig(); }
void CorrOpmAlg::VolgRegelTekst_LostFocus() { VolgendeGeldig(VolgRegelTekst); }
void CorrOpmAlg::VolgOpmTekst_LostFocus() { VolgendeGeldig(VolgOpmTekst); }

bool CorrOpmAlg::SoortGeldig() {
  std::string soort = rt::Trim(HoortBijSoort.Text());
  if (soort == "P" || soort == "R") return true;
  forms::MsgBox("Alleen P (Persoonsrecord) of R (Relatierecord) toegestaan", forms::vbOKOnly);
  HoortBijSoort.SetFocus();
  return false;
}

// The kind box only says which file the owner is looked up in.
bool CorrOpmAlg::EigenaarGeldig() {
  // Any text but "P" looks in the relation file. In AllesGeldig, SoortGeldig has already passed by
  // this point, so the text can only be R.
  int16_t soort = rt::Trim(HoortBijSoort.Text()) == "P" ? kPersoonsbestand : kRelatiebestand;
  if (RecordNrPast(BijRecordTekst.Text(), soort, kNormaalRecord)) return true;
  BijRecordTekst.SetFocus();
  return false;
}

// 0 (an empty box too) ends the chain and needs no check.
bool CorrOpmAlg::VolgendeGeldig(forms::TextBox& vak) {
  std::string tekst = rt::Trim(vak.Text());
  if (rt::Val(tekst) == 0 || RecordNrPast(tekst, kOpmerkingenbestand, kNormaalRecord)) return true;
  vak.SetFocus();
  return false;
}

bool CorrOpmAlg::AllesGeldig() {
  // VolgOpmTekst comes before VolgRegelTekst because its tab index is 2 and the other's is 3.
  return SoortGeldig() && EigenaarGeldig() && VolgendeGeldig(VolgOpmTekst) && VolgendeGeldig(VolgRegelTekst);
}

// OK checks every box again (OK can be reached without leaving the box
// being typed in), so that only numbers the checks accept reach the record.
// The category is not set: the window cannot change it, and a free record
// must stay free rather than become a general remark.
void CorrOpmAlg::OKButton_Click() {
  if (!AllesGeldig()) return;
  HM().OpmNr = static_cast<int16_t>(rt::Val(RecordNr.Caption()));
  OpmMV77 opm;
  // The record is read again so that the fields the window does not set, such as its text and
  // category, are written back as they are stored. If the read fails, nothing is written and the
  // window stays open.
  if (!opm.Lees()) return;
  opm.Zet("VolgRegel", rt::Trim(VolgRegelTekst.Text()));
  opm.Zet("VolgOpm", rt::Trim(VolgOpmTekst.Text()));
  opm.Zet("HoortBij", rt::Trim(BijRecordTekst.Text()));
  opm.Schrijf();
  forms::Unload(*this);
}

void CorrOpmAlg::BackButton_Click() { forms::Unload(*this); }
