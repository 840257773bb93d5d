/*
 * Compares dates as eight-character YYYYMMDD keys, which sort as text in date order. The field
 * handlers pass keys to VerwerkToets and finished texts to ControleerDatum.
 */
#include "reports/lists/DatumVeld.h"

#include "dates/Datum.h"
#include "fields/InvoerToetsen.h"

namespace {

// YYYYMMDD of a DD-MM-YYYY text; eight blanks when it is no such text.
std::string Sleutel(const std::string& datum) {
  if (datum.size() != 10) return std::string(8, ' ');
  // E.g. "03-11-1890" gives "18901103"; with day and month blank, "1890    " sorts before
  // "18900101".
  return datum.substr(6, 4) + datum.substr(3, 2) + datum.substr(0, 2);
}

const std::string kOnbekend(8, ' ');

}  // namespace

bool DatumSorteerTekst(const std::string& datum, const std::string& van, const std::string& tot) {
  if (van.empty() && tot.empty()) return true;
  const std::string sleutel = Sleutel(datum);
  if (sleutel == kOnbekend) return false;
  std::string onder = Sleutel(van);
  std::string boven = Sleutel(tot);
  // A missing bound opens its side with a key below or above every date.
  if (onder == kOnbekend) onder = "00000000";
  if (boven == kOnbekend) boven = "99999999";
  return onder <= sleutel && sleutel <= boven;
}

void DatumVeldGotFocus(forms::TextBox& veld) {
  if (veld.Text() == LegeDatum()) veld.SetText("");
}

bool DatumVeldKeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kDatumVeld);
  // A cancelling key leaves the field as it was.
  if (actie == kActieAnnuleren) return false;
  veld.SetText(tekst);
  if (actie == kActieBevestigen) DatumVeldLostFocus(veld);
  return true;
}

void DatumVeldLostFocus(forms::TextBox& veld) {
  std::string tekst = veld.Text();
  // ControleerDatum may rewrite tekst, which is written back even when the date is refused.
  const bool goed = ControleerDatum(tekst) != 0;
  veld.SetText(tekst);
  if (!goed) veld.SetFocus();
}

bool DatumGegeven(const std::string& tekst) { return !tekst.empty() && tekst != LegeDatum(); }

// Any value but 1 becomes 1.
void Wissel(forms::CheckBox& vak) { vak.SetValue(vak.Value() == 1 ? 0 : 1); }
