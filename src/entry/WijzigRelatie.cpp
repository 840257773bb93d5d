/*
 * Edits one relation with the same life cycle as the person window: Form_Load reads the relation
 * named by RelNr, or empties the buffer under the next free number, and fills boxes and labels
 * from a RelatieWeergave, and RelatieOpslaan does the save. The man and woman rows share one leave
 * handler, PartnerVerlaten, which compares the number with what the box held when it got focus,
 * checks it, asks when the sex does not fit the row, and fills in the names. The remark buttons
 * are enabled only for fields whose code is in the relation's remark mask. Closing uses
 * afgehandeld_, RelNr and BestaandRel as in the person window.
 */
#include "entry/WijzigRelatie.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/RelatieWeergave.h"
#include "entry/PersoonKoppeling.h"
#include "entry/RelatieOpslaan.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "fields/PlaatsControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "text/PersoonTekst.h"

WijzigRelatie::WijzigRelatie() : Form("WijzigRelatie") {
  // Both rows get the same wiring; the lambdas hold pointers to the member rows, which live as
  // long as the form.
  for (PartnerRij* rij : {&man_, &vrouw_}) {
    regels_.EigenVerlaten(
        rij->nr, [this, rij] { PartnerVerlaten(*rij); }, true, kPersoonNrVeld);
    // bijFocus holds the trimmed text at focus, so leaving without a change skips the checks and
    // the question.
    rij->nr.GotFocus = [rij] { rij->bijFocus = rt::Trim(rij->nr.Text()); };
    regels_.Naam(rij->voornaam);
    regels_.Plat(rij->achternaam);
  }
  regels_.Datum(OtrDatum);
  regels_.Plaats(OtrPltsNm, OtrPltsNr);
  regels_.CorrCode(HuwCorr, [this] { ToonTussen(); });
  regels_.Datum(WetHuwDatum);
  regels_.Plaats(WHuwPltsNm, WHuwPltsNr);
  regels_.Code(HuwSoortCode, HuwSoortTekst);
  regels_.Datum(KHuwDatum);
  regels_.Plaats(KHuwPltsNm, KHuwPltsNr);
  regels_.Code(ReligieCode, ReligieTekst);
  WetHuwLabel.Click = Bind(&WijzigRelatie::WetHuwLabel_Click);
  KHuwLabel.Click = Bind(&WijzigRelatie::KHuwLabel_Click);
  Opslaan.Click = Bind(&WijzigRelatie::Opslaan_Click);
  BackButton.Click = Bind(&WijzigRelatie::BackButton_Click);
}

void WijzigRelatie::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Wijzig Relatie");
  Hoofdmodule& hm = HM();
  RelatieMV77 relatie;
  const int16_t laatste = relatie.AantalRecords();
  if (hm.RelNr != -1) {
    // Record numbers below 2 or past the last are refused.
    if (hm.RelNr < 2 || hm.RelNr > laatste) {
      forms::MsgBox("Het opgegeven Relatienummer komt niet voor", forms::vbExclamation);
      return LadenMislukt();
    }
    hm.BestaandRel = Waar;
    if (!relatie.Lees(hm.RelNr)) return LadenMislukt();
  } else {
    hm.BestaandRel = Onwaar;
    // Without a readable administration record the next free number is
    // unknown: a new relation would overwrite record 2.
    if (laatste == 0) {
      forms::MsgBox(RelatieOpslaan::kGeenNieuweRelatie, forms::vbExclamation);
      return LadenMislukt();
    }
    // The new relation takes the number after the last record: with 40 records, 41.
    hm.RelNr = static_cast<int16_t>(laatste + 1);
    relatie.LeegRelBuffer();
  }

  RecordNr.SetCaption(NrTekst(hm.RelNr));
  // Both branches leave their data in the relation buffer, so one conversion serves a read
  // relation and a new one.
  const RelatieWeergave w = RelatieVanBuffer(relatie);
  // Kept so the save can compare the edited partners with the loaded ones.
  OudeMan = w.man.nr;
  OudeVrouw = w.vrouw.nr;
  OtrDatum.SetText(w.datum[kOndertrouw]);
  OtrPltsNr.SetCaption(NrTekst(w.plaatsNr[kOndertrouw]));
  WetHuwLabel.SetCaption(w.soortLabel);
  HuwCorr.SetText(w.huwCorr);
  WetHuwDatum.SetText(w.datum[kWetHuwelijk]);
  WHuwPltsNr.SetCaption(NrTekst(w.plaatsNr[kWetHuwelijk]));
  HuwSoortCode.SetText(w.huwSoort);
  KHuwLabel.SetCaption(w.kerkLabel);
  KHuwDatum.SetText(w.datum[kKerkHuwelijk]);
  KHuwPltsNr.SetCaption(NrTekst(w.plaatsNr[kKerkHuwelijk]));
  ReligieCode.SetText(w.religie);
  OtrPltsNm.SetText(PlaatsVeldTekst(w.plaatsNr[kOndertrouw], w.plaatsNaam[kOndertrouw]));
  WHuwPltsNm.SetText(PlaatsVeldTekst(w.plaatsNr[kWetHuwelijk], w.plaatsNaam[kWetHuwelijk]));
  KHuwPltsNm.SetText(PlaatsVeldTekst(w.plaatsNr[kKerkHuwelijk], w.plaatsNaam[kKerkHuwelijk]));
  ReligieTekst.SetCaption(w.religieNaam);
  HuwSoortTekst.SetCaption(w.huwSoortNaam);

  forms::Label* opmKnoppen[] = {&OtrDatumOpm,  &OtrPltsOpm,  &WetHuwDatumOpm, &WetHuwPltsOpm, &WetHuwSoortOpm,
                                &KHuwDatumOpm, &KHuwPltsOpm, &ReligieOpm,     &AlgRelOpm};
  forms::Label* opmRegels[] = {&OtrDatOpmTekst,   &OtrPltsOpmTekst,   &WHuwDatOpmTekst,
                               &WHuwPltsOpmTekst, &WHuwSoortOpmTekst, &KHuwDatOpmTekst,
                               &KHuwPltsOpmTekst, &ReligieOpmTekst,   &AlgRelOpmTekst};
  // The nine buttons and nine lines must be in the order of kRelatieOpmVelden, and that table must
  // have no more than nine entries.
  for (size_t i = 0; i < kRelatieOpmVelden.size(); ++i) opmRegels[i]->SetCaption(w.opmRegel[i]);

  VulVakken(w.man, man_.nr, man_.voornaam, man_.achternaam);
  VulVakken(w.vrouw, vrouw_.nr, vrouw_.voornaam, vrouw_.achternaam);
  ManLabel.SetCaption(w.kopMan);
  VrouwLabel.SetCaption(w.kopVrouw);

  // Zero children is shown as "geen".
  Kindertal.SetCaption(w.aantalKinderen == 0 ? "geen" : rt::CStr(w.aantalKinderen));
  for (size_t i = 0; i < kRelatieOpmVelden.size(); ++i) {
    const bool aanwezig = HeeftRelatieOpm(w.opmCode, kRelatieOpmVelden[i].code);
    opmKnoppen[i]->SetEnabled(aanwezig);
    // A present remark gets ">>" before the field name, an absent one "-".
    opmKnoppen[i]->SetCaption(std::string(aanwezig ? ">>" : "-") + kRelatieOpmVelden[i].naam);
  }
  ToonTussen();
  hm.RelNr = static_cast<int16_t>(rt::Val(rt::Trim(RecordNr.Caption())));
}

void WijzigRelatie::LadenMislukt() {
  HM().RelNr = -1;
  Sluit();
}

void WijzigRelatie::Sluit() {
  afgehandeld_ = true;
  forms::Unload(*this);
}

void WijzigRelatie::ToonTussen() {
  // Only an exact "T" after trimming hides the church row.
  const bool kerk = rt::Trim(HuwCorr.Text()) != "T";
  for (forms::Control* veld : std::initializer_list<forms::Control*>{&KHuwLabel, &KHuwPltsNm, &KHuwPltsNr}) {
    veld->SetVisible(kerk);
  }
}

bool WijzigRelatie::PartnerGeldig(forms::TextBox& nr) {
  nr.SetText(rt::Trim(nr.Text()));
  if (nr.Text().empty()) return true;
  if (!ControleerRecordNr(nr.Text(), kPersoonsbestand, kNormaalRecord)) {
    nr.SetFocus();
    return false;
  }
  const auto persoon = static_cast<int16_t>(rt::Val(nr.Text()));
  // An IsMan result of -1 stands for an unknown sex, and such a person cannot be a partner.
  if (PersoonMV77().IsMan(persoon) == -1) {
    forms::MsgBox("Persoon met onbekend Geslacht niet toegestaan", forms::vbExclamation);
    nr.SetFocus();
    return false;
  }
  return true;
}

void WijzigRelatie::PartnerVerlaten(PartnerRij& rij) {
  const std::string tekst = rt::Trim(rij.nr.Text());
  // An unchanged number leaves the names and headings as they are.
  if (tekst == rij.bijFocus) return;
  // The headings are reset on every change before the sex test below may switch them to Partner1
  // and Partner2.
  ManLabel.SetCaption("Man");
  VrouwLabel.SetCaption("Vrouw");
  if (tekst.empty()) {
    rij.nr.SetText("");
    rij.voornaam.SetText("");
    rij.achternaam.SetText("");
    return;
  }
  if (!PartnerGeldig(rij.nr)) return;
  const auto nr = static_cast<int16_t>(rt::Val(rij.nr.Text()));
  // When IsMan returns the row's vraagBij value, the row's question is asked; No returns focus to
  // the box and leaves the names unfilled.
  if (PersoonMV77().IsMan(nr) == rij.vraagBij) {
    if (forms::MsgBox(rij.vraag, forms::vbYesNo + forms::vbExclamation) != forms::vbYes) {
      rij.nr.SetFocus();
      return;
    }
    ManLabel.SetCaption("Partner1");
    VrouwLabel.SetCaption("Partner2");
  }
  std::string voor, achter, nrTekst;
  PersoonNaam(nr, voor, achter, nrTekst);
  rij.nr.SetText(nrTekst);
  rij.voornaam.SetText(voor);
  rij.achternaam.SetText(achter);
  // bijFocus takes the formatted number, so leaving the box again without a change does nothing.
  rij.bijFocus = nrTekst;
  rij.volgende.SetFocus();
}

void WijzigRelatie::WetHuwLabel_Click() {
  const std::string& soort = WetHuwLabel.Caption();
  // Cycles Huwelijk (wet), Samenwonen, Partnerschap and back; any other caption restarts at
  // Huwelijk (wet).
  WetHuwLabel.SetCaption(soort == "Huwelijk (wet)" ? "Samenwonen"
                         : soort == "Samenwonen"   ? "Partnerschap"
                                                   : "Huwelijk (wet)");
}

void WijzigRelatie::KHuwLabel_Click() {
  // Toggles between the two captions; any other caption becomes "Huwelijk (kerk)".
  KHuwLabel.SetCaption(KHuwLabel.Caption() == "Huwelijk (kerk)" ? "Scheiding" : "Huwelijk (kerk)");
}

void WijzigRelatie::Opslaan_Click() { RelatieOpslaan(*this).SlaOp(); }

void WijzigRelatie::BackButton_Click() { forms::Unload(*this); }

void WijzigRelatie::Form_Unload(int16_t&) {
  if (afgehandeld_) return;
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  // For a new relation RelNr goes back to -1, so a Terug reports that nothing was created.
  hm.RelNr = hm.BestaandRel ? static_cast<int16_t>(rt::Val(rt::Trim(RecordNr.Caption()))) : int16_t{-1};
}
