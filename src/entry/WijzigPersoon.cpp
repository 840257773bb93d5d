/*
 * Loads one person into the edit window, gives each field its leave check, and passes the save to
 * PersoonOpslaan. Form_Load reads the person named by PersNr, or for -1 prepares an empty buffer
 * under the next free number, and fills every box and label from one PersoonWeergave. The leave
 * checks of the sex box and the parents' relation box are public so that the save can run them
 * again. Closing goes two ways: Sluit sets afgehandeld_, so Form_Unload keeps the PersNr its
 * caller set, while Terug or the close box clears the buffer numbers and sets PersNr from the
 * shown record, or -1 for a new person.
 */
#include "entry/WijzigPersoon.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/GenoemdeLabels.h"
#include "browse/PersoonWeergave.h"
#include "entry/PersoonKoppeling.h"
#include "entry/PersoonOpslaan.h"
#include "fields/InvoerControle.h"
#include "fields/PlaatsControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "text/PersoonTekst.h"

WijzigPersoon::WijzigPersoon() : Form("WijzigPersoon") {
  regels_.EigenVerlaten(
      Geslacht, [this] { Geslacht_LostFocus(); }, false);
  // Every key typed into the sex box goes through Hoofdletter before it lands, so GeslachtGeldig
  // can compare with the capitals O, M and V.
  Geslacht.KeyPress = [this](int16_t& KeyAscii) { VeldRegels::Hoofdletter(Geslacht, KeyAscii); };
  regels_.Naam(VoorNm);
  regels_.Naam(AchterNm);
  // Both qualifier boxes call ToonTussen, so the rows that a "T" hides follow the qualifier as it
  // is edited.
  regels_.CorrCode(GebCorr, [this] { ToonTussen(); });
  regels_.Datum(GebDatum);
  regels_.Plaats(GebPltsNm, GebPltsNr);
  regels_.Datum(DoopDatum);
  regels_.Plaats(DoopPltsNm, DoopPltsNr);
  regels_.Code(ReligieCode, ReligieTekst);
  regels_.CorrCode(OvlCorr, [this] { ToonTussen(); });
  regels_.Datum(OvlDatum);
  regels_.Plaats(OvlPltsNm, OvlPltsNr);
  regels_.Datum(BegrDatum);
  regels_.Plaats(BegrPltsNm, BegrPltsNr);
  regels_.Naam(BeroepTekst);
  regels_.EigenVerlaten(
      RelNrOuders, [this] { RelNrOuders_Verlaten(); }, true);
  regels_.PersoonNr(RecordNrPa, VoorNmPa, AchterNmPa);
  regels_.PersoonNr(RecordNrMa, VoorNmMa, AchterNmMa);
  BegrLabel.Click = Bind(&WijzigPersoon::BegrLabel_Click);
  Opslaan.Click = Bind(&WijzigPersoon::Opslaan_Click);
  BackButton.Click = Bind(&WijzigPersoon::BackButton_Click);
}

void WijzigPersoon::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Wijzig Persoon");
  Hoofdmodule& hm = HM();
  PersoonMV77 persoon;
  const int16_t laatste = persoon.AantalRecords();
  PersoonWeergave w;
  if (hm.PersNr != -1) {
    // Numbers below 2 or past the last record are refused; with 40 records, 41 is refused here
    // even though a new person would get that number.
    if (hm.PersNr < 2 || hm.PersNr > laatste) {
      forms::MsgBox("Het opgegeven Persoonsnummer komt niet voor", forms::vbExclamation);
      return LadenMislukt();
    }
    hm.BestaandPers = Waar;
    if (!LeesPersoonWeergave(hm.PersNr, w)) return LadenMislukt();
    // A continuation record holds another person's relations, not a person.
    if (w.vervolgrecord) {
      forms::MsgBox("Het opgegeven record is een vervolgrecord", forms::vbExclamation);
      return LadenMislukt();
    }
  } else {
    // Without a readable administration record the next free number is
    // unknown: a new person would overwrite record 2.
    if (laatste == 0) {
      forms::MsgBox(PersoonOpslaan::kGeenNieuwePersoon, forms::vbExclamation);
      return LadenMislukt();
    }
    // The new person takes the number after the last record: with 40 records, 41.
    hm.PersNr = static_cast<int16_t>(laatste + 1);
    hm.BestaandPers = Onwaar;
    persoon.LeegPersBuffer();
    // The empty buffer goes through the same view as a person read from file, so the fill below
    // serves both branches.
    w = WeergaveVanBuffer(persoon);
  }

  RecordNr.SetCaption(NrTekst(hm.PersNr));
  AchterNm.SetText(w.achternaam);
  VoorNm.SetText(w.voornaam);
  Geslacht.SetText(w.geslacht);
  BeroepTekst.SetText(w.beroep);
  // Kept for Geslacht_LostFocus and the save, which compare the edited sex and parents' relation
  // with these.
  OudGeslacht = w.geslacht;

  OudeOuders = rt::CStr(w.relNrOuders);
  RelNrOuders.SetText(NrTekst(w.relNrOuders));

  GebCorr.SetText(w.gebCorr);
  GebDatum.SetText(w.datum[kGeboorte]);
  DoopDatum.SetText(w.datum[kDoop]);
  ReligieCode.SetText(w.religie);
  OvlCorr.SetText(w.ovlCorr);
  OvlDatum.SetText(w.datum[kOverlijden]);
  BegrDatum.SetText(w.datum[kBegrafenis]);
  // Both arrays follow the order of w.plaatsNr and w.plaatsNaam (birth, baptism, death, burial);
  // index i must name the same event in all four.
  forms::Label* codes[] = {&GebPltsNr, &DoopPltsNr, &OvlPltsNr, &BegrPltsNr};
  forms::TextBox* namen[] = {&GebPltsNm, &DoopPltsNm, &OvlPltsNm, &BegrPltsNm};
  for (int i = 0; i < 4; ++i) {
    codes[i]->SetCaption(NrTekst(w.plaatsNr[i]));
    namen[i]->SetText(PlaatsVeldTekst(w.plaatsNr[i], w.plaatsNaam[i]));
  }
  BegrLabel.SetCaption(w.crematie ? "Crematie" : "Begraven");
  ReligieTekst.SetCaption(w.religieNaam);
  AlgPersOpmTekst.SetCaption(w.algemeneOpm);

  for (int i = 1; i <= 5; ++i) {
    // Rows past aantalRelaties are disabled and hidden but still filled; with 2 relations, rows 3
    // to 5 are hidden.
    const bool bezet = i <= w.aantalRelaties;
    LabelP(i).SetEnabled(bezet);
    for (forms::Label* veld : {&RelNrP(i), &RecordNrP(i), &VoorNmP(i), &AchterNmP(i)}) veld->SetVisible(bezet);
    const RelatieRij& rij = w.relaties[i];
    RelNrP(i).SetCaption(NrTekst(rij.relatie));
    ToonGenoemde(rij.partner, RecordNrP(i), VoorNmP(i), AchterNmP(i));
  }

  VulVakken(w.vader, RecordNrPa, VoorNmPa, AchterNmPa);
  VulVakken(w.moeder, RecordNrMa, VoorNmMa, AchterNmMa);

  // Run after the qualifier boxes are filled, so the hidden rows match the loaded qualifiers.
  ToonTussen();
  // PersNr is read back from the caption, so it holds the same value that Form_Unload later reads
  // from RecordNr.
  hm.PersNr = static_cast<int16_t>(rt::Val(RecordNr.Caption()));
}

void WijzigPersoon::LadenMislukt() {
  HM().PersNr = -1;
  Sluit();
}

void WijzigPersoon::Sluit() {
  afgehandeld_ = true;
  forms::Unload(*this);
}

void WijzigPersoon::ToonTussen() {
  // Only an exact "T" after trimming hides the rows; "t" or any other letter keeps them visible.
  const bool doop = rt::Trim(GebCorr.Text()) != "T";
  for (forms::Control* veld : std::initializer_list<forms::Control*>{&DoopLabel, &DoopPltsNm, &DoopPltsNr,
                                                                     &ReligieLabel, &ReligieCode, &ReligieTekst}) {
    veld->SetVisible(doop);
  }
  const bool begrafenis = rt::Trim(OvlCorr.Text()) != "T";
  for (forms::Control* veld : std::initializer_list<forms::Control*>{&BegrLabel, &BegrPltsNm, &BegrPltsNr}) {
    veld->SetVisible(begrafenis);
  }
}

bool WijzigPersoon::GeslachtGeldig() {
  const std::string& tekst = Geslacht.Text();
  // An exact, untrimmed comparison: an empty box or a space fails, and focus stays in the box.
  if (tekst == "O" || tekst == "M" || tekst == "V") return true;
  forms::MsgBox("Alleen O (Onbekend), M (Mannelijk) of V (Vrouwelijk) toegestaan", forms::vbExclamation);
  Geslacht.SetFocus();
  return false;
}

bool WijzigPersoon::HeeftRelatie() const { return !rt::Trim(RelNrP(1).Caption()).empty(); }

void WijzigPersoon::Geslacht_LostFocus() {
  if (!GeslachtGeldig()) return;
  // The change is refused only once row 1 shows a relation; the text is not reset, so focus
  // returns for the user to correct it.
  if (Geslacht.Text() != OudGeslacht && HeeftRelatie()) {
    forms::MsgBox("Geslacht wijzigen niet toegestaan: er zijn al relaties", forms::vbOKOnly);
    Geslacht.SetFocus();
  }
}

bool WijzigPersoon::OudersRelatieGeldig() {
  // The trimmed text is written back, so the emptiness test, the number check and the save all see
  // it without spaces.
  RelNrOuders.SetText(rt::Trim(RelNrOuders.Text()));
  if (RelNrOuders.Text().empty()) return true;
  // The number is range-checked as a normal relation record before Lees is given it; if either
  // step fails, focus stays in the box.
  if (ControleerRecordNr(RelNrOuders.Text(), kRelatiebestand, kNormaalRecord) &&
      RelatieMV77().Lees(static_cast<int16_t>(rt::Val(RelNrOuders.Text())))) {
    return true;
  }
  RelNrOuders.SetFocus();
  return false;
}

void WijzigPersoon::RelNrOuders_Verlaten() {
  if (!OudersRelatieGeldig()) return;
  // An emptied box clears all six parent boxes.
  if (RelNrOuders.Text().empty()) {
    for (forms::TextBox* veld : {&RecordNrPa, &RecordNrMa, &VoorNmPa, &VoorNmMa, &AchterNmPa, &AchterNmMa}) {
      veld->SetText("");
    }
    return;
  }
  RelatieMV77 relatie;
  relatie.Lees(static_cast<int16_t>(rt::Val(RelNrOuders.Text())));
  auto toonOuder = [](int16_t nr, forms::TextBox& nrBox, forms::TextBox& voornaam, forms::TextBox& achternaam) {
    std::string voor, achter, nrTekst;
    PersoonNaam(nr, voor, achter, nrTekst);
    nrBox.SetText(nrTekst);
    voornaam.SetText(voor);
    achternaam.SetText(achter);
  };
  // The relation's man is shown as father and its woman as mother.
  toonOuder(relatie.ManNr(), RecordNrPa, VoorNmPa, AchterNmPa);
  toonOuder(relatie.VrouwNr(), RecordNrMa, VoorNmMa, AchterNmMa);
  BackButton.SetFocus();
}

void WijzigPersoon::BegrLabel_Click() {
  // Toggles the caption; any caption other than "Begraven" becomes "Begraven".
  BegrLabel.SetCaption(BegrLabel.Caption() == "Begraven" ? "Crematie" : "Begraven");
}

void WijzigPersoon::Opslaan_Click() { PersoonOpslaan(*this).SlaOp(); }

// Terug unloads with afgehandeld_ still false, so Form_Unload does the Terug bookkeeping.
void WijzigPersoon::BackButton_Click() { forms::Unload(*this); }

void WijzigPersoon::Form_Unload(int16_t&) {
  if (afgehandeld_) return;
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  // For a new person PersNr goes back to -1, so a Terug reports that nothing was created.
  hm.PersNr = hm.BestaandPers ? static_cast<int16_t>(rt::Val(RecordNr.Caption())) : int16_t{-1};
}
