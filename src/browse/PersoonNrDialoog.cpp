/*
 * Asks for one person and writes the answer into PersNr, or into PartnerNr for the partner dialog,
 * and then unloads. Each key in a field is first passed through VerwerkToets. Leaving the number
 * field runs NummerGeldig, which trims the number, checks it and fills in the names beside it. OK
 * checks the number again, or finds the person by the two name fields when the number is empty.
 * RelNr is saved on load and put back on every exit: OK, Terug or the window frame. beantwoord_
 * tells Form_Unload whether an answer has already been given.
 */
#include "browse/PersoonNrDialoog.h"

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "text/PersoonTekst.h"

namespace {

// Keeps only the first five characters (the field's MaxLength), trimmed: "  12  " gives "  12 ",
// which becomes "12".
std::string Ingekort(const std::string& tekst) { return rt::Trim(tekst.substr(0, 5)); }

}  // namespace

PersoonNrDialoog::PersoonNrDialoog(const std::string& naam, const Opzet& opzet)
    : Form(naam), opzet_(opzet), dx_(opzet.partner ? 60 : 0) {
  RecordNr.KeyDown = Bind(&PersoonNrDialoog::RecordNr_KeyDown);
  // The trimmed text on entry, compared by RecordNr_LostFocus when only a changed number is to be
  // checked.
  RecordNr.GotFocus = [this] { bijFocus_ = Ingekort(RecordNr.Text()); };
  RecordNr.LostFocus = Bind(&PersoonNrDialoog::RecordNr_LostFocus);
  for (forms::TextBox* naamVeld : {&VoorNm, &AchterNm}) {
    naamVeld->KeyDown = [this, naamVeld](int16_t& KeyCode, int16_t Shift) { Naam_KeyDown(*naamVeld, KeyCode, Shift); };
    naamVeld->LostFocus = [naamVeld] { naamVeld->SetText(rt::Trim(naamVeld->Text())); };
  }
  ZoekButton.Click = Bind(&PersoonNrDialoog::ZoekButton_Click);
  OKButton.Click = Bind(&PersoonNrDialoog::OKButton_Click);
  BackButton.Click = Bind(&PersoonNrDialoog::BackButton_Click);
}

void PersoonNrDialoog::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption(opzet_.caption);
  // Saved so that Antwoord and Form_Unload can hand RelNr back as the caller left it, whatever the
  // search did with it.
  relNr_ = HM().RelNr;
  RecordNr.SetText("");
  VoorNm.SetText("");
  AchterNm.SetText("");
}

void PersoonNrDialoog::RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = RecordNr.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  // A cancel key leaves through Annuleer before the edited text is written back.
  if (actie == kActieAnnuleren) return Annuleer();
  RecordNr.SetText(tekst);
  // A confirm key on an empty field does nothing more; any other number is checked at once.
  if (actie == kActieBevestigen && !RecordNr.Text().empty()) NummerGeldig();
}

void PersoonNrDialoog::Naam_KeyDown(forms::TextBox& naam, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = naam.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return Annuleer();
  naam.SetText(tekst);
  if (actie == kActieBevestigen) naam.SetText(rt::Trim(naam.Text()));
}

void PersoonNrDialoog::Annuleer() {
  // The partner dialog has no Terug, so cancelling there empties the number and goes through OK.
  // The answer then rests on the name fields alone.
  if (!opzet_.partner) return BackButton_Click();
  RecordNr.SetText("");
  OKButton_Click();
}

void PersoonNrDialoog::RecordNr_LostFocus() {
  // When the number is unchanged, it gets back its trimmed form without being checked.
  if (opzet_.alleenGewijzigd && Ingekort(RecordNr.Text()) == bijFocus_) {
    RecordNr.SetText(bijFocus_);
    return;
  }
  NummerGeldig();
}

bool PersoonNrDialoog::NummerGeldig() {
  RecordNr.SetText(Ingekort(RecordNr.Text()));
  // An empty number clears both names and counts as valid.
  if (RecordNr.Text().empty()) {
    VoorNm.SetText("");
    AchterNm.SetText("");
    return true;
  }
  // A refused number keeps the focus in the field, with the trimmed text still standing there.
  if (!ControleerRecordNr(RecordNr.Text(), kPersoonsbestand, kNormaalRecord)) {
    RecordNr.SetFocus();
    return false;
  }
  std::string voor, achter, nrTekst;
  // PersoonNaam also gives back the number's display text, which replaces what was typed.
  PersoonNaam(static_cast<int16_t>(rt::Val(RecordNr.Text())), voor, achter, nrTekst);
  RecordNr.SetText(nrTekst);
  VoorNm.SetText(voor);
  AchterNm.SetText(achter);
  return true;
}

void PersoonNrDialoog::ZoekButton_Click() {
  const auto nr = static_cast<int16_t>(ZoekPersoon());
  RecordNr.SetText(NrTekst(nr));
  // Only a positive answer from the picker is accepted at once through OK; any other answer just
  // stands in the field.
  if (nr > 0) OKButton_Click();
}

// The number is checked again whatever happened since it was typed: a
// refused number may still stand in the field.
void PersoonNrDialoog::OKButton_Click() {
  if (rt::Trim(RecordNr.Text()).empty()) {
    std::string voor = rt::Trim(VoorNm.Text());
    std::string achter = rt::Trim(AchterNm.Text());
    // With no number, the person is looked up by the trimmed names. A hit fills in the number and
    // the trimmed names.
    const int16_t gevonden = ZoekPersoonOpNaam(voor, achter, "*");
    if (gevonden >= 1) {
      RecordNr.SetText(NrTekst(gevonden));
      VoorNm.SetText(voor);
      AchterNm.SetText(achter);
    } else {
      RecordNr.SetText("");
      // If nothing is found while a name is filled, the window stays open with the focus on the
      // first name. With both names empty, the answer goes ahead with the empty number.
      if (!rt::Trim(VoorNm.Text()).empty() || !rt::Trim(AchterNm.Text()).empty()) {
        VoorNm.SetFocus();
        return;
      }
    }
  } else if (!NummerGeldig()) {
    return;
  }
  Antwoord(static_cast<int16_t>(rt::Val(RecordNr.Text())));
}

void PersoonNrDialoog::BackButton_Click() { Antwoord(-1); }

void PersoonNrDialoog::Antwoord(int16_t nr) {
  beantwoord_ = true;
  HM().RelNr = relNr_;
  (opzet_.partner ? HM().PartnerNr : HM().PersNr) = nr;
  forms::Unload(*this);
}

// Closing through the window frame counts as Terug (for the partner: no
// partner). The person search may have used RelNr on the way; the caller
// gets it back as it left it.
void PersoonNrDialoog::Form_Unload(int16_t&) {
  // After Antwoord the answer already stands. Otherwise the frame close gives PartnerNr 0 or
  // PersNr -1, the same as Terug.
  if (beantwoord_) return;
  HM().RelNr = relNr_;
  (opzet_.partner ? HM().PartnerNr : HM().PersNr) = opzet_.partner ? int16_t{0} : int16_t{-1};
}
