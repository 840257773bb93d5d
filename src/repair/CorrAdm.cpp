#include "repair/CorrAdm.h"

#include <string>
#include <vector>

#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "repair/Leesfout.h"

namespace {

void Weiger(const char* melding) { forms::MsgBox(melding, forms::vbExclamation); }

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CorrAdm::CorrAdm(const CorrAdmSoort& soort) : Form(soort.naam), soort_(soort) {
  nieuw_aantal.KeyDown = Bind(&CorrAdm::nieuw_aantal_KeyDown);
  nieuw_aantal.LostFocus = Bind(&CorrAdm::nieuw_aantal_LostFocus);
  OKButton.Click = Bind(&CorrAdm::OKButton_Click);
  BackButton.Click = Bind(&CorrAdm::BackButton_Click);
}

void CorrAdm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(soort_.titel);
  std::unique_ptr<AdminTeller> teller = soort_.teller();
  aantal_in_rec1.SetText(rt::CStr(teller->InAdmin() + 1));
  std::vector<int16_t> onleesbaar;
  {
    const records::BeperkLeesfoutMeldingen beperkt(records::kGetoondeLeesfouten);
    gevonden_aantal.SetText(rt::CStr(teller->Gevonden(&onleesbaar)));
  }
  nieuw_aantal.SetText(gevonden_aantal.Text());
  // A record that could not be read may be in use: it is counted, so that no
  // new record is written over it, and named, so that the user can look.
  if (!onleesbaar.empty()) {
    forms::MsgBox("Deze records konden niet worden gelezen en zijn meegeteld:" + RecordLijst(onleesbaar),
                  forms::vbExclamation);
  }
}

void CorrAdm::nieuw_aantal_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = nieuw_aantal.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, soort_.plaatsCheck ? kPersoonNrVeld : kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  nieuw_aantal.SetText(tekst);
  if (actie == kActieBevestigen) AantalGeldig();
}

void CorrAdm::nieuw_aantal_LostFocus() { AantalGeldig(); }

bool CorrAdm::AantalGeldig() {
  std::string tekst = rt::Trim(nieuw_aantal.Text());
  nieuw_aantal.SetText(tekst);
  bool geldig = !tekst.empty() && (soort_.plaatsCheck ? PlaatsTellerGeldig(tekst) : VeldTellerGeldig(tekst));
  if (tekst.empty()) Weiger("Geen nieuw aantal ingevoerd");
  if (!geldig) nieuw_aantal.SetFocus();
  return geldig;
}

// Every character that is not a digit is named once; then the number must
// lie in 1 up to the count found.
bool CorrAdm::VeldTellerGeldig(const std::string& tekst) {
  std::string kandidaat = rt::Trim(rt::Left(tekst, 5));
  bool geldig = true;
  for (char c : kandidaat) {
    if (!IsCijfer(c)) {
      Weiger("Recordnummer is niet numeriek");
      geldig = false;
    }
  }
  double waarde = rt::Val(kandidaat);
  if (waarde < 0 || waarde > 32767) {
    Weiger("Recordnummer bestaat niet");
    return false;
  }
  if (!geldig) return false;
  if (waarde < 1 || rt::Val(rt::Trim(gevonden_aantal.Text())) < waarde) {
    Weiger("Recordnummer bestaat niet");
    return false;
  }
  return true;
}

// The place file is scanned afresh; the first character that is not a
// digit is the only one named.
bool CorrAdm::PlaatsTellerGeldig(const std::string& tekst) {
  int16_t gevonden = soort_.teller()->Gevonden(nullptr);
  for (char c : tekst) {
    if (!IsCijfer(c)) {
      Weiger("Recordnummer is niet numeriek");
      return false;
    }
  }
  double waarde = rt::Val(tekst);
  if (waarde < 1 || waarde > gevonden) {
    Weiger("Recordnummer bestaat niet");
    return false;
  }
  return true;
}

// The count is checked again: OK can be pressed without the box being
// left, and only a count the check accepts may reach record 1.
void CorrAdm::OKButton_Click() {
  if (nieuw_aantal.Text() != aantal_in_rec1.Text()) {
    if (!AantalGeldig()) return;
    std::unique_ptr<AdminTeller> teller = soort_.teller();
    if (!teller->LeesAdmin() && !DoorgaanNaLeesfout()) return;
    auto dataRecords = static_cast<int16_t>(rt::Val(rt::Trim(nieuw_aantal.Text())) - 1);
    teller->SchrijfAantal(dataRecords);
  }
  forms::Unload(*this);
}

void CorrAdm::BackButton_Click() { forms::Unload(*this); }
