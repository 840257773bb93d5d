/*
 * Lists the first line of each person field's remark and opens the single-field remark view for
 * the chosen row. The rows table ties each button to its label, its field code and, through a
 * pointer to member, the label in the person view that holds the field's value. A click passes the
 * code, heading and value through the shared state, shows the remark view modally and then
 * reloads, so that edits appear.
 */
#include "browse/ToonPersOpm.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ToonOpm.h"
#include "browse/ToonPersoon.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/Vlag.h"

// Each code is a single bit and matches the code the person view uses for the same field.
ToonPersOpm::ToonPersOpm()
    : Form("ToonPersOpm"),
      rijen_{{&VoorNmOpm, &VoorNmOpmTekst, 2, &ToonPersoon::VoorNm},
             {&AchterNmOpm, &AchterNmOpmTekst, 1, &ToonPersoon::AchterNm},
             {&GebDatumOpm, &GebDatumOpmTekst, 8, &ToonPersoon::GebDatum},
             {&GebPltsOpm, &GebPltsOpmTekst, 4, &ToonPersoon::GebPltsNm},
             {&DoopDatumOpm, &DoopDatumOpmTekst, 32, &ToonPersoon::DoopDatum},
             {&DoopPltsOpm, &DoopPltsOpmTekst, 16, &ToonPersoon::DoopPltsNm},
             {&ReligieOpm, &ReligieOpmTekst, 64, &ToonPersoon::ReligieTekst},
             {&OvDatumOpm, &OvDatumOpmTekst, 256, &ToonPersoon::OvlDatum},
             {&OvPltsOpm, &OvPltsOpmTekst, 128, &ToonPersoon::OvlPltsNm},
             {&BegrdatumOpm, &BegrDatumOpmTekst, 1024, &ToonPersoon::BegrDatum},
             {&BegrPltsOpm, &BegrPltsOpmTekst, 512, &ToonPersoon::BegrPltsNm},
             {&BeroepOpm, &BeroepOpmTekst, 2048, &ToonPersoon::BeroepTekst},
             {&AlgPersOpm, &AlgPersOpmTekst, 4096, nullptr}} {
  // Each handler holds a reference into rijen_, so the rows must stay in place for as long as the
  // form exists.
  for (const Rij& rij : rijen_) rij.knop->Click = [this, &rij] { Veld_Click(rij); };
  BackButton.Click = Bind(&ToonPersOpm::BackButton_Click);
}

void ToonPersOpm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Toon Opmerkingen Persoon");
  Hoofdmodule& hm = HM();
  PersoonMV77 persoon;
  const int16_t laatste = persoon.AantalRecords();
  if (laatste == 0) {
    forms::MsgBox("Er zijn geen Persoonsrecords aanwezig", forms::vbOKOnly);
    return;
  }
  // Person numbers run from 2 up to the record count; record 1 is never shown.
  if (hm.PersNr < 2 || hm.PersNr > laatste) {
    forms::MsgBox("Het opgegeven Persoonsnummer komt niet voor", forms::vbExclamation);
    return;
  }
  if (!persoon.Lees(hm.PersNr)) return;
  RecordNr.SetCaption(NrTekst(hm.PersNr));
  const int16_t opmRecord = persoon.OpmRecord();
  const int16_t opmCode = persoon.OpmCode();
  AchterNm.SetCaption(persoon.AchterNaamTrue());
  VoorNm.SetCaption(persoon.VoorNaamTrue());
  OpmMV77 opm;
  for (const Rij& rij : rijen_) rij.tekst->SetCaption(opm.OpmerkingTekst(opmCode, opmRecord, rij.code, 1, Onwaar));
  // A field without a remark opens the editor at once from the remark view.
  hm.BufOpmNr = 0;
}

void ToonPersOpm::Veld_Click(const Rij& rij) {
  Hoofdmodule& hm = HM();
  hm.OpmVeldCode = rij.code;
  hm.OpmKop = rij.knop->Caption();
  // The value comes from the person view's label, so this reads what that view last showed; the
  // general row has no value.
  hm.OpmVeldWaarde = rij.waarde ? (forms::get<ToonPersoon>().*rij.waarde).Caption() : "";
  forms::get<ToonOpm>().Show(forms::vbModal);
  Form_Load();
}

void ToonPersOpm::BackButton_Click() {
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufPltsNr = -1;
  forms::Unload(*this);
}
