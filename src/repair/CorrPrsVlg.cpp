/*
 * Edits a person continuation record: its GebJaar field holds the owner's person number, and its
 * three relation fields are shown as relations 3 to 5. The owner's names are shown only if that
 * number is within the person file. OK checks that each box fits 16 bits, reads the record again
 * by the number in RecordNr and writes the four fields.
 */
#include "repair/CorrPrsVlg.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "repair/VerwijsVelden.h"

CorrPrsVlg::CorrPrsVlg() : Form("CorrPrsVlg") {
  OKButton.Click = Bind(&CorrPrsVlg::OKButton_Click);
  BackButton.Click = Bind(&CorrPrsVlg::BackButton_Click);
}

void CorrPrsVlg::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Verwijzingen Vervolgrecord Persoonsbestand");
  PersoonMV77 persoon;
  if (!persoon.Lees(HM().PersNr)) {
    // Its boxes hold no record: OK would write them over it.
    OKButton.SetEnabled(false);
    return;
  }
  RecordNr.SetCaption(NrTekst(HM().PersNr));
  // In a continuation record, GebJaar carries the owner's number.
  int16_t eigenaar = persoon.GebJaar();
  HoortBijTekst.SetText(rt::CStr(eigenaar));
  std::string relaties[] = {persoon.relatie1(), persoon.relatie2(), persoon.relatie3()};
  // Reading the owner moves HM().PersNr away from this record, which is why OK takes the number
  // from RecordNr.
  if (eigenaar >= 2 && eigenaar <= PersoonMV77().AantalRecords()) {
    HM().PersNr = eigenaar;
    PersoonMV77 eigenaarRecord;
    if (eigenaarRecord.Lees(eigenaar)) {
      AchterNm.SetCaption(eigenaarRecord.AchterNaamTrue());
      VoorNm.SetCaption(eigenaarRecord.VoorNaamTrue());
    }
  }
  for (int i = 0; i <= 2; ++i) RelNrPartner(i).SetText(NrTekst(static_cast<int16_t>(rt::Val(relaties[i]))));
}

// Nothing typed here is checked against the files, but a number beyond a
// record field is refused rather than stored as something else.
void CorrPrsVlg::OKButton_Click() {
  if (!Past16Bit(HoortBijTekst)) return;
  for (int i = 0; i <= 2; ++i) {
    if (!Past16Bit(RelNrPartner(i))) return;
  }
  HM().PersNr = static_cast<int16_t>(rt::Val(RecordNr.Caption()));
  PersoonMV77 persoon;
  // A record that can no longer be read leaves the window open.
  if (!persoon.Lees(HM().PersNr)) return;
  persoon.Zet("Relatie1", RelNrPartner(0).Text());
  persoon.Zet("Relatie2", RelNrPartner(1).Text());
  persoon.Zet("Relatie3", RelNrPartner(2).Text());
  persoon.Zet("GebJaar", HoortBijTekst.Text());
  // Both shared person numbers become -1 on a failed write, and the window closes either way.
  if (!persoon.Schrijf()) {
    forms::MsgBox("Fout bij het schrijven van het Persoonsrecord", forms::vbOKOnly);
    HM().PersNr = -1;
    HM().BufPersNr = -1;
  }
  forms::Unload(*this);
}

void CorrPrsVlg::BackButton_Click() { forms::Unload(*this); }
