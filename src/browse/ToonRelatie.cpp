/*
 * Shows one relation read-only. Form_Load reads the record at HM().RelNr through RelatieMV77,
 * turns it into a RelatieWeergave and copies that onto the labels. Every way onward (typing a
 * number, stepping, the edit and new buttons, the remark windows) sets RelNr and then calls
 * Form_Load again. RelNr -1 marks a view with nothing shown, and RecordNr_GotFocus closes such a
 * view. opmRijen_ ties each remark button to its line label, field code, heading and value label;
 * the constructor binds the buttons from it, and Form_Load and OpenOpmerking read it.
 */
#include "browse/ToonRelatie.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/GenoemdeLabels.h"
#include "browse/RelatieWeergave.h"
#include "browse/ToonKinderen.h"
#include "browse/ToonOpm.h"
#include "browse/ToonPersoon.h"
#include "entry/WijzigRelatie.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RelatieMV77.h"

namespace {

// The whole number a caption or typed text starts with; 0 for none and for
// a number no record can have.
int16_t Getal(const std::string& tekst) { return rt::ToInt16(rt::RoundHalfEven(rt::Val(rt::Trim(tekst)))).value_or(0); }

// The read-error message for relation record nr, used by NaarNummer and Stap.
std::string Leesfout(int16_t nr) { return "Leesfout bij relatierecord " + rt::Str(nr); }

}  // namespace

// The rows must follow the order of RelatieWeergave's opmRegel, because Form_Load copies
// opmRegel[i] into row i's label. The codes are all different, so OpenOpmerking finds exactly one
// row per code.
ToonRelatie::ToonRelatie()
    : Form("ToonRelatie"),
      opmRijen_{{{&OtrDatumOpm, &OtrDatOpmTekst, -2, ">> Ondertrouw Datum", &OtrDatum},
                 {&OtrPltsOpm, &OtrPltsOpmTekst, -1, ">> Ondertrouw Plaats", &OtrPltsNm},
                 {&WetHuwDatumOpm, &WHuwDatOpmTekst, -8, ">> Wettelijk Huwelijk Datum", &WetHuwDatum},
                 {&WetHuwPltsOpm, &WHuwPltsOpmTekst, -4, ">> Wettelijk Huwelijk Plaats", &WHuwPltsNm},
                 {&WetHuwSoortOpm, &WHuwSoortOpmTekst, -16, ">> Soort Huwelijk", &HuwSoortTekst},
                 {&KHuwDatumOpm, &KHuwDatOpmTekst, -64, ">> Kerkelijk Huwelijk Datum", &KHuwDatum},
                 {&KHuwPltsOpm, &KHuwPltsOpmTekst, -32, ">> Kerkelijk Huwelijk Plaats", &KHuwPltsNm},
                 {&ReligieOpm, &ReligieOpmTekst, -128, ">> Religie", &ReligieTekst},
                 {&AlgRelOpm, &AlgRelOpmTekst, -256, ">> Algemeen", nullptr}}} {
  RecordNr.GotFocus = Bind(&ToonRelatie::RecordNr_GotFocus);
  RecordNr.LostFocus = Bind(&ToonRelatie::NaarNummer);
  RecordNr.DblClick = Bind(&ToonRelatie::NaarNummer);
  RecordNr.KeyDown = Bind(&ToonRelatie::RecordNr_KeyDown);
  RecordNr.KeyPress = Bind(&ToonRelatie::RecordNr_KeyPress);
  VolgendeRelatie.Click = Bind(&ToonRelatie::VolgendeRelatie_Click);
  VorigeRelatie.Click = Bind(&ToonRelatie::VorigeRelatie_Click);
  NaarMan.Click = [this] { NaarPartner(RecordNrMan, "Er is geen Man bekend"); };
  NaarVrouw.Click = [this] { NaarPartner(RecordNrVrouw, "Er is geen Vrouw bekend"); };
  NaarKind.Click = Bind(&ToonRelatie::NaarKind_Click);
  WijzigButton.Click = Bind(&ToonRelatie::WijzigButton_Click);
  NieuwButton.Click = Bind(&ToonRelatie::NieuwButton_Click);
  BackButton.Click = Bind(&ToonRelatie::BackButton_Click);
  // The row is captured by reference into this view's own table, so a click passes that row's
  // code.
  for (const OpmRij& rij : opmRijen_) rij.knop->Click = [this, &rij] { OpenOpmerking(rij.code); };
}

void ToonRelatie::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Toon Relatie");
  Hoofdmodule& hm = HM();
  hm.BufPersNr = -1;
  int16_t laatste = RelatieMV77().AantalRecords();
  // With no relations, or with RelNr -1 (a new relation asked for), the edit window opens first.
  // The view continues only when that window leaves a relation to show.
  if (laatste == 0 || hm.RelNr == -1) {
    hm.RelNr = -1;
    WijzigButton_Click();
    laatste = RelatieMV77().AantalRecords();
    if (laatste == 0 || hm.RelNr == -1) return;
  }
  // Valid numbers run from 2 to the record count. With 40 records, RelNr 1 or 41 gives the message
  // and leaves RelNr at -1.
  if (hm.RelNr < 2 || hm.RelNr > laatste) {
    forms::MsgBox("Het opgegeven Relatienummer komt niet voor", forms::vbExclamation);
    hm.RelNr = -1;
    return;
  }
  RelatieMV77 relatie;
  if (!relatie.Lees(hm.RelNr)) {
    hm.RelNr = -1;
    return;
  }
  RecordNr.SetText(NrTekst(hm.RelNr));
  const RelatieWeergave w = RelatieVanBuffer(relatie);

  OtrDatum.SetCaption(w.datum[kOndertrouw]);
  OtrPltsNr.SetCaption(NrTekst(w.plaatsNr[kOndertrouw]));
  OtrPltsNm.SetCaption(w.plaatsNaam[kOndertrouw]);
  WetHuwLabel.SetCaption(w.soortLabel);
  HuwCorr.SetCaption(w.huwCorr);
  WetHuwDatum.SetCaption(w.datum[kWetHuwelijk]);
  WHuwPltsNr.SetCaption(NrTekst(w.plaatsNr[kWetHuwelijk]));
  WHuwPltsNm.SetCaption(w.plaatsNaam[kWetHuwelijk]);
  HuwSoortCode.SetCaption(w.huwSoort);
  HuwSoortTekst.SetCaption(w.huwSoortNaam);
  KHuwLabel.SetCaption(w.kerkLabel);
  KHuwDatum.SetCaption(w.datum[kKerkHuwelijk]);
  KHuwPltsNr.SetCaption(NrTekst(w.plaatsNr[kKerkHuwelijk]));
  KHuwPltsNm.SetCaption(w.plaatsNaam[kKerkHuwelijk]);
  ReligieCode.SetCaption(w.religie);
  ReligieTekst.SetCaption(w.religieNaam);
  // Fills each remark row's line label in the table's order.
  for (size_t i = 0; i < opmRijen_.size(); ++i) opmRijen_[i].regel->SetCaption(w.opmRegel[i]);

  // NaarPartner later reads these number captions to find the person to open.
  ToonGenoemde(w.man, RecordNrMan, VoorNmMan, AchterNmMan);
  ToonGenoemde(w.vrouw, RecordNrVrouw, VoorNmVrouw, AchterNmVrouw);
  NaarMan.SetCaption(w.kopMan);
  NaarVrouw.SetCaption(w.kopVrouw);

  // A "T" qualifier makes the church row's date the upper bound of a range
  // that starts at the civil date: only that date stays.
  const bool kerk = w.huwCorr != "T";
  for (forms::Label* veld : {&KHuwLabel, &KHuwPltsNm, &KHuwPltsNr}) veld->SetVisible(kerk);

  // A count of 0 shows as "geen", not as "0".
  Kindertal.SetCaption(w.aantalKinderen == 0 ? "geen" : rt::CStr(w.aantalKinderen));
  // RelNr is taken back from the box, so NaarNummer sees the shown number as unchanged and does
  // not reload it.
  hm.RelNr = Getal(RecordNr.Text());
  Refresh();
}

// A view whose Load showed nothing closes as soon as it can take the focus.
void ToonRelatie::RecordNr_GotFocus() {
  if (RelatieMV77().AantalRecords() == 0 || HM().RelNr == -1) BackButton_Click();
}

// VerwerkToets edits the text and picks an action: cancel closes the view before the text is
// written back, and confirm writes the text and then jumps.
void ToonRelatie::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNr.SetText(tekst);
  if (actie == kActieBevestigen) NaarNummer();
}

// Return jumps to the typed number; setting KeyAscii to 0 swallows the key.
void ToonRelatie::RecordNr_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != forms::vbKeyReturn) return;
  NaarNummer();
  KeyAscii = 0;
}

// Also bound to LostFocus and DblClick. Text equal to the shown number returns at once, so leaving
// the box unchanged does not reread the record.
void ToonRelatie::NaarNummer() {
  Hoofdmodule& hm = HM();
  const double getal = rt::Val(rt::Trim(RecordNr.Text()));
  if (getal == hm.RelNr) return;
  // Rounds half to even: 12.5 becomes 12 and 13.5 becomes 14.
  const double nr = rt::RoundHalfEven(getal);
  if (nr >= 2 && nr <= RelatieMV77().AantalRecords()) {
    const auto nr16 = static_cast<int16_t>(nr);
    RelatieMV77 relatie;
    if (!relatie.Lees(nr16)) {
      forms::MsgBox(Leesfout(nr16), forms::vbCritical);
      return;
    }
    if (!relatie.IsVolgRecord()) {
      hm.RelNr = nr16;
      Form_Load();
      return;
    }
    forms::MsgBox("Het opgegeven record is een vervolgrecord", forms::vbOKOnly);
  } else {
    forms::MsgBox("Het opgegeven recordnummer komt niet voor", forms::vbOKOnly);
  }
  // A refused number puts the shown relation's number back in the box.
  RecordNr.SetText(rt::CStr(hm.RelNr));
}

void ToonRelatie::VolgendeRelatie_Click() { Stap(1); }

void ToonRelatie::VorigeRelatie_Click() { Stap(-1); }

// Steps from the relation shown to the next ordinary relation in stap's
// direction; the end gives its message and shows the same relation again.
void ToonRelatie::Stap(int16_t stap) {
  Hoofdmodule& hm = HM();
  int16_t nr = hm.RelNr;
  RelatieMV77 relatie;
  if (!relatie.Lees(nr)) {
    forms::MsgBox(Leesfout(nr), forms::vbCritical);
    return;
  }
  // An upper limit is needed only when stepping forward; a backward step stops below 3.
  const int16_t laatste = stap > 0 ? relatie.AantalRecords() : int16_t{0};
  while (true) {
    if (stap > 0 && nr >= laatste) {
      forms::MsgBox("Dit is de laatste relatie", forms::vbOKOnly);
      break;
    }
    if (stap < 0 && nr < 3) {
      forms::MsgBox("Dit is de eerste relatie", forms::vbOKOnly);
      break;
    }
    // Follow-up records are skipped. For example, stepping back from 3 when record 2 is a
    // follow-up record reaches 2, skips it, then stops with the first-relation message, and RelNr
    // stays 3.
    nr = static_cast<int16_t>(nr + stap);
    // A read error partway through returns without reloading, so RelNr still names the relation
    // shown.
    if (!relatie.Lees(nr)) {
      forms::MsgBox(Leesfout(nr), forms::vbCritical);
      return;
    }
    if (!relatie.IsVolgRecord()) {
      hm.RelNr = nr;
      break;
    }
  }
  Form_Load();
}

// The person view takes this view's place; closing it returns to the
// window that opened this view.
void ToonRelatie::NaarPartner(forms::Label& nummer, const char* geenMelding) {
  const int16_t nr = Getal(nummer.Caption());
  // A caption with no number gives 0, meaning no partner is known.
  if (nr == 0) {
    forms::MsgBox(geenMelding, forms::vbExclamation);
    return;
  }
  HM().PersNr = nr;
  forms::Unload(*this);
  forms::get<ToonPersoon>().Show(forms::vbModal);
}

void ToonRelatie::NaarKind_Click() {
  Hoofdmodule& hm = HM();
  // Clears the three shared buffer numbers before the child list opens, the same as Form_Unload
  // does.
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  forms::get<ToonKinderen>().Show(forms::vbModal);
  // A jump from the list to a person has closed this view.
  if (Loaded()) Form_Load();
}

void ToonRelatie::WijzigButton_Click() {
  Hoofdmodule& hm = HM();
  forms::get<WijzigRelatie>().Show(forms::vbModal);
  // When the edit window leaves no existing relation, RelNr becomes -1 and nothing is reloaded.
  if (!hm.BestaandRel) hm.RelNr = -1;
  if (hm.RelNr != -1) Form_Load();
}

void ToonRelatie::NieuwButton_Click() {
  // -1 sends Form_Load down its edit-window path to enter a new relation.
  HM().RelNr = -1;
  Form_Load();
}

void ToonRelatie::OpenOpmerking(int16_t veldCode) {
  Hoofdmodule& hm = HM();
  for (const OpmRij& rij : opmRijen_) {
    if (rij.code != veldCode) continue;
    hm.OpmVeldCode = rij.code;
    hm.OpmKop = rij.kop;
    // The general remark row has no value label, so its value is empty.
    hm.OpmVeldWaarde = rij.waarde ? rij.waarde->Caption() : "";
  }
  // The remark windows work on RelNr, which the remark writer also uses as
  // its working number: it names the relation shown before and after.
  hm.RelNr = Getal(RecordNr.Text());
  forms::get<ToonOpm>().Show(forms::vbModal);
  hm.RelNr = Getal(RecordNr.Text());
  // Reloads so the remark lines show what the remark window stored.
  Form_Load();
}

void ToonRelatie::BackButton_Click() { forms::Unload(*this); }

void ToonRelatie::Form_Unload(int16_t&) {
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
}
