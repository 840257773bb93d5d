#include "repair/CorrOpmAdm.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "records/OpmMV77.h"
#include "records/RecordBestand.h"
#include "records/RecordInhoud.h"
#include "repair/Leesfout.h"

namespace {

constexpr int kHoogsteRecord = 32767;

records::Gelezen LeesOpm(OpmMV77& opm, int nr) {
  HM().OpmNr = static_cast<int16_t>(nr);
  return opm.LeesMetUitkomst();
}

// The number of a box's trimmed text, rounded as the runtime rounds.
double Waarde(const forms::TextBox& vak) { return rt::RoundHalfEven(rt::Val(rt::Trim(vak.Text()))); }

}  // namespace

CorrOpmAdm::CorrOpmAdm() : Form("CorrOpmAdm") {
  nieuw_aantal.KeyDown = Bind(&CorrOpmAdm::nieuw_aantal_KeyDown);
  nieuw_ongebruikt.KeyDown = Bind(&CorrOpmAdm::nieuw_ongebruikt_KeyDown);
  nieuw_in_gebruik.KeyDown = Bind(&CorrOpmAdm::nieuw_in_gebruik_KeyDown);
  nieuw_aantal.LostFocus = Bind(&CorrOpmAdm::nieuw_aantal_LostFocus);
  nieuw_ongebruikt.LostFocus = Bind(&CorrOpmAdm::nieuw_ongebruikt_LostFocus);
  nieuw_in_gebruik.LostFocus = Bind(&CorrOpmAdm::nieuw_in_gebruik_LostFocus);
  OKButton.Click = Bind(&CorrOpmAdm::OKButton_Click);
  BackButton.Click = Bind(&CorrOpmAdm::BackButton_Click);
}

void CorrOpmAdm::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Adminstratierecord Opmerkingenbestand");
}

// The file is counted once, when the window is first shown.
void CorrOpmAdm::Form_Activate() {
  if (geteld_) return;
  geteld_ = true;
  if (!Tel()) forms::Unload(*this);
}

bool CorrOpmAdm::Tel() {
  const records::BeperkLeesfoutMeldingen beperkt(records::kGetoondeLeesfouten);
  OpmMV77 opm;
  HM().OpmNr = 1;
  if (!opm.LeesAdmin()) {
    // A read error has been told by the record class; a file without room
    // for a remark line holds nothing to count, which is told here.
    if (records::ZonderGegevens(records::Bestand::Opmerkingen)) {
      forms::MsgBox("Er zijn geen records in het Opmerkingenbestand aanwezig", forms::vbExclamation);
    }
    return false;
  }
  int16_t aantal = opm.Rubriek();
  int16_t inGebruik = opm.BijRecord();
  int16_t eersteLeeg = opm.BijProg();

  // The records read on from just past the stored count; when that one is
  // not there, from the first data record. A record that cannot be read is
  // no end of the file, and it is counted in use: it may hold a line, so it
  // is never offered as free.
  int van = aantal < kHoogsteRecord ? aantal + 1 : 2;
  if (van < 2 || LeesOpm(opm, van) != records::Gelezen::Ja) van = 2;
  const int inBestand = records::RecordsInBestand(3, OpmMV77::kLengte);
  std::vector<int16_t> onleesbaar;
  int laatste = records::LaatsteRecord(
      van, inBestand, [&opm](int16_t nr) { return LeesOpm(opm, nr); }, &onleesbaar);

  int gebruikt = 0;
  std::optional<int> leeg;
  for (int r = 2; r <= laatste; ++r) {
    records::Gelezen gelezen = LeesOpm(opm, r);
    if (gelezen == records::Gelezen::Leesfout) {
      ++gebruikt;
      onleesbaar.push_back(static_cast<int16_t>(r));
    } else if (gelezen == records::Gelezen::Afwezig) {
      continue;
    } else if (opm.Rubriek() != 0) {
      ++gebruikt;
    } else if (!leeg) {
      leeg = r;
    }
  }
  int eersteLege = leeg.value_or(laatste + 1);

  aantal_in_rec1.SetText(rt::CStr(aantal));
  ongebruikt_in_rec1.SetText(rt::CStr(eersteLeeg));
  gebruikt_in_rec1.SetText(rt::CStr(inGebruik));
  gevonden_aantal.SetText(rt::CStr(laatste));
  gevonden_ongebruikt.SetText(rt::CStr(eersteLege));
  gevonden_in_gebruik.SetText(rt::CStr(gebruikt));
  nieuw_aantal.SetText(rt::CStr(laatste));
  nieuw_ongebruikt.SetText(rt::CStr(eersteLege));
  nieuw_in_gebruik.SetText(rt::CStr(gebruikt));
  std::sort(onleesbaar.begin(), onleesbaar.end());
  onleesbaar.erase(std::unique(onleesbaar.begin(), onleesbaar.end()), onleesbaar.end());
  if (!onleesbaar.empty()) {
    forms::MsgBox("Deze records konden niet worden gelezen en zijn meegeteld als in gebruik:" + RecordLijst(onleesbaar),
                  forms::vbExclamation);
  }
  return true;
}

void CorrOpmAdm::Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = vak.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  vak.SetText(tekst);
  if (actie != kActieBevestigen) return;
  if (&vak == &nieuw_aantal) nieuw_aantal_LostFocus();
  if (&vak == &nieuw_ongebruikt) nieuw_ongebruikt_LostFocus();
  if (&vak == &nieuw_in_gebruik) nieuw_in_gebruik_LostFocus();
}

void CorrOpmAdm::nieuw_aantal_KeyDown(int16_t& KeyCode, int16_t Shift) { Toets(nieuw_aantal, KeyCode, Shift); }
void CorrOpmAdm::nieuw_ongebruikt_KeyDown(int16_t& KeyCode, int16_t Shift) { Toets(nieuw_ongebruikt, KeyCode, Shift); }
void CorrOpmAdm::nieuw_in_gebruik_KeyDown(int16_t& KeyCode, int16_t Shift) { Toets(nieuw_in_gebruik, KeyCode, Shift); }

void CorrOpmAdm::nieuw_aantal_LostFocus() { Geldig(nieuw_aantal, 1, gevonden_aantal); }
void CorrOpmAdm::nieuw_ongebruikt_LostFocus() { Geldig(nieuw_ongebruikt, 0, gevonden_ongebruikt); }
void CorrOpmAdm::nieuw_in_gebruik_LostFocus() { Geldig(nieuw_in_gebruik, 0, gevonden_in_gebruik); }

// A record number must also fit its 16-bit field: the first free record
// found past record 32767 cannot be stored.
bool CorrOpmAdm::Geldig(forms::TextBox& vak, int ondergrens, const forms::TextBox& gevonden) {
  std::string tekst = rt::Trim(vak.Text());
  vak.SetText(tekst);
  double bovengrens = std::min<double>(rt::Val(rt::Trim(gevonden.Text())), kHoogsteRecord);
  double waarde = rt::Val(tekst);
  if (!tekst.empty() && waarde >= ondergrens && waarde <= bovengrens) return true;
  forms::MsgBox("Het aantal moet tussen " + rt::CStr(ondergrens) + " en " +
                    rt::CStr(static_cast<long long>(bovengrens)) + " liggen",
                forms::vbExclamation);
  vak.SetFocus();
  return false;
}

// OK checks the three boxes again, in the tab order: a box refused keeps
// the focus and nothing is written.
bool CorrOpmAdm::AllesGeldig() {
  return Geldig(nieuw_aantal, 1, gevonden_aantal) && Geldig(nieuw_ongebruikt, 0, gevonden_ongebruikt) &&
         Geldig(nieuw_in_gebruik, 0, gevonden_in_gebruik);
}

void CorrOpmAdm::OKButton_Click() {
  if (!AllesGeldig()) return;
  auto aantal = static_cast<int16_t>(Waarde(nieuw_aantal));
  auto eersteLege = static_cast<int16_t>(Waarde(nieuw_ongebruikt));
  auto inGebruik = static_cast<int16_t>(Waarde(nieuw_in_gebruik));
  OpmMV77 opm;
  HM().OpmNr = 1;
  if (!opm.LeesAdmin() && !DoorgaanNaLeesfout()) return;
  opm.SchrijfAdm(aantal, eersteLege, inGebruik);
  forms::Unload(*this);
}

void CorrOpmAdm::BackButton_Click() { forms::Unload(*this); }
