/*
 * Shows one person with their parents, up to five relations with partners, and markers for the
 * fields that carry a remark. It moves between persons by typed number, by next and previous, or
 * by the parent, partner and relation buttons. HM().PersNr names the person to show, with -1
 * meaning a new one, which Form_Load hands to the editor. getoond_ keeps the number last shown,
 * and NeemPersoon copies it back into HM().PersNr before each action, since the dialogs opened
 * from here can change that shared value. Form_Load reads everything into a PersoonWeergave first
 * and only then fills the controls.
 */
#include "browse/ToonPersoon.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/GenoemdeLabels.h"
#include "browse/PersoonWeergave.h"
#include "browse/RelatieVolgorde.h"
#include "browse/ToonRelatie.h"
#include "browse/ToonOpm.h"
#include "browse/ToonPersOpm.h"
#include "entry/WijzigPersoon.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"

namespace {

// The whole number a caption or typed text starts with; 0 for none and for
// a number no record can have.
int16_t Getal(const std::string& tekst) { return rt::ToInt16(rt::RoundHalfEven(rt::Val(rt::Trim(tekst)))).value_or(0); }

std::string Leesfout(int16_t nr) { return "Leesfout bij persoonsrecord " + rt::Str(nr); }

}  // namespace

ToonPersoon::ToonPersoon()
    : Form("ToonPersoon"),
      opmVelden_{{&VoorNmOpm, 2, ">> Voornaam", &VoorNm},
                 {&AchterNmOpm, 1, ">> Achternaam", &AchterNm},
                 {&GebDatumOpm, 8, ">> Geb Datum", &GebDatum},
                 {&GebPltsOpm, 4, ">> Geb Plaats", &GebPltsNm},
                 {&DoopDatumOpm, 32, ">> Doop Datum", &DoopDatum},
                 {&DoopPltsOpm, 16, ">> Doop Plaats", &DoopPltsNm},
                 {&ReligieOpm, 64, ">> Religie", &ReligieTekst},
                 {&OvDatumOpm, 256, ">> Ov datum", &OvlDatum},
                 {&OvPltsOpm, 128, ">> Ov Plaats", &OvlPltsNm},
                 {&BegrDatumOpm, 1024, ">> Begr Datum", &BegrDatum},
                 {&BegrPltsOpm, 512, ">> Begr Plaats", &BegrPltsNm},
                 {&BeroepOpm, 2048, ">> Beroep", &BeroepTekst},
                 {&AlgPersOpm, 4096, ">> Algemeen", nullptr}} {
  RecordNr.GotFocus = Bind(&ToonPersoon::RecordNr_GotFocus);
  RecordNr.LostFocus = Bind(&ToonPersoon::NaarNummer);
  RecordNr.DblClick = Bind(&ToonPersoon::NaarNummer);
  RecordNr.KeyDown = Bind(&ToonPersoon::RecordNr_KeyDown);
  RecordNr.KeyPress = Bind(&ToonPersoon::RecordNr_KeyPress);
  VolgendPersoon.Click = Bind(&ToonPersoon::VolgendPersoon_Click);
  VorigPersoon.Click = Bind(&ToonPersoon::VorigPersoon_Click);
  RecordNrPa.Click = [this] { NaarPersoon(RecordNrPa, "Er is geen Vader bekend"); };
  RecordNrMa.Click = [this] { NaarPersoon(RecordNrMa, "Er is geen Moeder bekend"); };
  RecordNrP.Click = [this](int Index) { NaarPersoon(RecordNrP(Index), "Er is geen Partner bekend"); };
  RelNrOuders.Click = Bind(&ToonPersoon::RelNrOuders_Click);
  RelNrP.Click = Bind(&ToonPersoon::RelNrP_Click);
  HuwVolg.Click = Bind(&ToonPersoon::HuwVolg_Click);
  WijzigButton.Click = Bind(&ToonPersoon::WijzigButton_Click);
  NieuwButton.Click = Bind(&ToonPersoon::NieuwButton_Click);
  OpmButton.Click = Bind(&ToonPersoon::OpmButton_Click);
  BackButton.Click = Bind(&ToonPersoon::BackButton_Click);
  // Each handler holds a reference into opmVelden_, which must stay in place for as long as the
  // form exists.
  for (const OpmVeld& veld : opmVelden_) veld.knop->Click = [this, &veld] { Opmerking(veld); };
}

void ToonPersoon::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Toon Persoon");
  Hoofdmodule& hm = HM();
  int16_t laatste = PersoonMV77().AantalRecords();
  // When there are no records yet, or a new person is asked for, the editor opens first. If it
  // still leaves nothing to show, the view stays empty and closes as soon as RecordNr takes the
  // focus.
  if (laatste == 0 || hm.PersNr == -1) {
    hm.PersNr = -1;
    Wijzig();
    laatste = PersoonMV77().AantalRecords();
    if (laatste == 0 || hm.PersNr == -1) return;
  }
  if (hm.PersNr < 2 || hm.PersNr > laatste) {
    forms::MsgBox("Het opgegeven Persoonsnummer komt niet voor", forms::vbExclamation);
    hm.PersNr = -1;
    return;
  }
  PersoonWeergave w;
  // On a failed read the controls keep what they showed before, and getoond_ is not updated.
  if (!LeesPersoonWeergave(hm.PersNr, w)) return;

  RecordNr.SetText(NrTekst(hm.PersNr));
  AchterNm.SetCaption(w.achternaam);
  VoorNm.SetCaption(w.voornaam);
  Geslacht.SetCaption(w.geslacht);
  BeroepTekst.SetCaption(w.beroep);
  RelNrOuders.SetCaption(NrTekst(w.relNrOuders));
  GebCorr.SetCaption(w.gebCorr);
  OvlCorr.SetCaption(w.ovlCorr);
  forms::Label* datums[] = {&GebDatum, &DoopDatum, &OvlDatum, &BegrDatum};
  forms::Label* codes[] = {&GebPltsNr, &DoopPltsNr, &OvlPltsNr, &BegrPltsNr};
  forms::Label* namen[] = {&GebPltsNm, &DoopPltsNm, &OvlPltsNm, &BegrPltsNm};
  for (int i = 0; i < 4; ++i) {
    datums[i]->SetCaption(w.datum[i]);
    codes[i]->SetCaption(NrTekst(w.plaatsNr[i]));
    namen[i]->SetCaption(w.plaatsNaam[i]);
  }
  ReligieCode.SetCaption(w.religie);
  ReligieTekst.SetCaption(w.religieNaam);
  BegrLabel.SetCaption(w.crematie ? "Crematie" : "Begraven");
  AlgPersOpmTekst.SetCaption(w.algemeneOpm);

  // A "T" qualifier makes the next event's date the upper bound of a range:
  // only that date stays.
  const bool doop = w.gebCorr != "T";
  for (forms::Label* veld : {&DoopLabel, &DoopPltsNm, &DoopPltsNr}) veld->SetVisible(doop);
  const bool begrafenis = w.ovlCorr != "T";
  for (forms::Label* veld : {&BegrLabel, &BegrPltsNm, &BegrPltsNr}) veld->SetVisible(begrafenis);

  // Slot c+1 offers "<+>" for a new relation and the slots beyond it are hidden. With c = 2, slots
  // 1 and 2 show relation numbers, slot 3 shows "<+>" and slots 4 and 5 stay hidden; with c = 5
  // there is no "<+>".
  const int c = w.aantalRelaties;
  for (int i = 1; i <= 5; ++i) {
    const RelatieRij& rij = w.relaties[i];
    PartnerLabel(i).SetEnabled(i <= c && rij.gelezen);
    RelNrP(i).SetCaption(i == c + 1 ? "<+>" : NrTekst(rij.relatie));
    // A person of unknown sex cannot be given a new relation here.
    RelNrP(i).SetVisible(i <= c + 1 && (w.geslacht != "O" || Getal(RelNrP(i).Caption()) > 0));
    ToonGenoemde(rij.partner, RecordNrP(i), VoorNmP(i), AchterNmP(i));
    RecordNrP(i).SetVisible(i <= c);
    VoorNmP(i).SetVisible(i <= c);
    AchterNmP(i).SetVisible(i <= c);
  }
  // Ordering the relations needs at least two, so the button shows only when slot 2 holds a
  // number; "<+>" there gives 0.
  HuwVolg.SetVisible(Getal(RelNrP(2).Caption()) > 0);

  for (const OpmVeld& veld : opmVelden_) {
    // A set bit enables the button and shows ">": an opmCode of 10 holds bits 8 and 2, so only Geb
    // Datum and Voornaam are marked.
    const bool aanwezig = (w.opmCode & veld.code) != 0;
    veld.knop->SetEnabled(aanwezig);
    veld.knop->SetCaption(aanwezig ? ">" : "-");
  }

  auto toonOuder = [&w](const GenoemdePersoon& ouder, forms::CommandButton& nr, forms::Label& voornaam,
                        forms::Label& achternaam) {
    std::string voor, achter;
    NamenMetStandaard(ouder, "<onbekend>", voor, achter);
    nr.SetCaption(w.relNrOuders < 1 ? "" : w.oudersGelezen ? NrTekst(ouder.nr) : "?????");
    voornaam.SetCaption(voor);
    achternaam.SetCaption(achter);
  };
  toonOuder(w.vader, RecordNrPa, VoorNmPa, AchterNmPa);
  toonOuder(w.moeder, RecordNrMa, VoorNmMa, AchterNmMa);

  // The shown number is read back from RecordNr and saved in getoond_ only after a complete load.
  hm.PersNr = Getal(RecordNr.Text());
  getoond_ = hm.PersNr;
}

void ToonPersoon::NeemPersoon() {
  // A value of 0 means nothing has been shown yet, and the shared number is then left as it is.
  if (getoond_ != 0) HM().PersNr = getoond_;
}

// A view whose Load showed nothing closes as soon as it can take the focus.
void ToonPersoon::RecordNr_GotFocus() {
  if (PersoonMV77().AantalRecords() == 0 || HM().PersNr == -1) BackButton_Click();
}

void ToonPersoon::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  RecordNr.SetText(tekst);
  // If one Enter reaches both KeyDown and KeyPress, the second NaarNummer call finds the shown
  // number in the field and returns at once.
  if (actie == kActieBevestigen) NaarNummer();
}

void ToonPersoon::RecordNr_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != forms::vbKeyReturn) return;
  NaarNummer();
  // Setting KeyAscii to 0 swallows the Return key.
  KeyAscii = 0;
}

void ToonPersoon::NaarNummer() {
  Hoofdmodule& hm = HM();
  NeemPersoon();
  const double getal = rt::Val(rt::Trim(RecordNr.Text()));
  // The typed value is compared before rounding: for person 12, "12" does nothing, while "12.4"
  // rounds to 12 and reloads that person.
  if (getal == hm.PersNr) return;
  const double nr = rt::RoundHalfEven(getal);
  if (nr >= 2 && nr <= PersoonMV77().AantalRecords()) {
    const auto nr16 = static_cast<int16_t>(nr);
    PersoonMV77 persoon;
    if (!persoon.Lees(nr16)) {
      forms::MsgBox(Leesfout(nr16), forms::vbCritical);
      return;
    }
    // A continuation record is not shown; the field then goes back to the current number.
    if (!persoon.IsVolgRecord()) {
      hm.PersNr = nr16;
      Form_Load();
      Refresh();
      return;
    }
    forms::MsgBox("Het opgegeven record is een vervolgrecord", forms::vbOKOnly);
  } else {
    forms::MsgBox("Het opgegeven recordnummer komt niet voor", forms::vbOKOnly);
  }
  RecordNr.SetText(rt::CStr(hm.PersNr));
}

void ToonPersoon::VolgendPersoon_Click() { Stap(1); }

void ToonPersoon::VorigPersoon_Click() { Stap(-1); }

// Steps one record at a time past continuation records. Going back from person 5 when 4 and 3 are
// continuation records, it lands on 2; if 2 is one as well, the first-person message appears and
// person 5 stays.
void ToonPersoon::Stap(int16_t stap) {
  Hoofdmodule& hm = HM();
  NeemPersoon();
  int16_t i = hm.PersNr;
  PersoonMV77 persoon;
  if (!persoon.Lees(i)) {
    forms::MsgBox(Leesfout(i), forms::vbCritical);
    return;
  }
  const int16_t laatste = persoon.AantalRecords();
  while (true) {
    if (stap > 0 && i >= laatste) {
      forms::MsgBox("Dit is de laatste persoon", forms::vbOKOnly);
      break;
    }
    // Person 2 is the first record that can be shown, so stepping back stops below 3.
    if (stap < 0 && i < 3) {
      forms::MsgBox("Dit is de eerste persoon", forms::vbExclamation);
      break;
    }
    i = static_cast<int16_t>(i + stap);
    if (!persoon.Lees(i)) {
      forms::MsgBox(Leesfout(i), forms::vbCritical);
      return;
    }
    if (!persoon.IsVolgRecord()) {
      hm.PersNr = i;
      break;
    }
  }
  Form_Load();
}

void ToonPersoon::NaarPersoon(forms::CommandButton& knop, const char* geenMelding) {
  const int16_t nr = Getal(knop.Caption());
  if (nr == 0) {
    forms::MsgBox(geenMelding, forms::vbExclamation);
    return;
  }
  HM().PersNr = nr;
  Form_Load();
}

void ToonPersoon::RelNrOuders_Click() {
  NeemPersoon();
  const int16_t nr = Getal(RelNrOuders.Caption());
  if (nr == 0) {
    forms::MsgBox("Er zijn geen Ouders bekend", forms::vbExclamation);
    return;
  }
  OpenRelatie(nr);
}

void ToonPersoon::RelNrP_Click(int Index) {
  NeemPersoon();
  forms::CommandButton& knop = RelNrP(Index);
  if (knop.Caption() == "<+>") {
    // "<+>" first makes a new relation for the shown person; -1 means that was cancelled, and
    // otherwise the new number opens like any other.
    const int16_t nieuw = NieuweRelatiePersoon(getoond_);
    if (nieuw == -1) return;
    knop.SetCaption(rt::CStr(nieuw));
  }
  const int16_t nr = Getal(knop.Caption());
  if (nr == 0) {
    forms::MsgBox("Er is geen Relatie bekend", forms::vbExclamation);
    return;
  }
  OpenRelatie(nr);
}

// The relation view takes this view's place; closing it returns to the
// window that opened this view.
void ToonPersoon::OpenRelatie(int16_t relatieNr) {
  HM().RelNr = relatieNr;
  forms::Unload(*this);
  forms::get<ToonRelatie>().Show(forms::vbModal);
}

void ToonPersoon::HuwVolg_Click() {
  NeemPersoon();
  if (OrdenRelaties(getoond_)) Form_Load();
}

void ToonPersoon::WijzigButton_Click() {
  NeemPersoon();
  Wijzig();
}

void ToonPersoon::Wijzig() {
  Hoofdmodule& hm = HM();
  forms::get<WijzigPersoon>().Show(forms::vbModal);
  // If no existing person is left after editing, -1 skips the reload; NeemPersoon restores the
  // shown number before the next action.
  if (!hm.BestaandPers) hm.PersNr = -1;
  if (hm.PersNr != -1) Form_Load();
}

void ToonPersoon::NieuwButton_Click() {
  // A value of -1 sends Form_Load down its new-person path through the editor.
  HM().PersNr = -1;
  Form_Load();
}

void ToonPersoon::Opmerking(const OpmVeld& veld) {
  Hoofdmodule& hm = HM();
  NeemPersoon();
  hm.OpmVeldCode = veld.code;
  hm.OpmKop = veld.kop;
  hm.OpmVeldWaarde = veld.waarde ? veld.waarde->Caption() : "";
  forms::get<ToonOpm>().Show(forms::vbModal);
  // The number is taken again after the remark view, which may have changed the shared number.
  NeemPersoon();
  Form_Load();
}

void ToonPersoon::OpmButton_Click() {
  NeemPersoon();
  forms::get<ToonPersOpm>().Show(forms::vbModal);
  NeemPersoon();
  Form_Load();
}

void ToonPersoon::BackButton_Click() { forms::Unload(*this); }

void ToonPersoon::Form_Unload(int16_t&) {
  Hoofdmodule& hm = HM();
  // Leaving the view resets the three buffered numbers to -1, as the remark views do when they are
  // closed with Terug.
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
}
