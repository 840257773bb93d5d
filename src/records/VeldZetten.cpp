/*
 * Writes one field of a fixed-layout record buffer from a text value. The field is found by key in
 * a table of VeldSleutel entries, and the work then depends on the field's kind. Text and code
 * fields go through the character-set conversion, and they are left alone when the stored bytes
 * already read as the new text. Numbers and dates are parsed into 16-bit values; if a parse fails,
 * an out-of-range message is shown instead. Flags store one of three letters. VeldAnders walks the
 * same table to list the stored characters that a write would change.
 */
#include "records/VeldZetten.h"

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RecordBytes.h"

namespace records {

namespace {

// Val reads a number from the start of the text, and ToInt16 gives an empty optional when that
// number does not fit in 16 bits; every caller treats that empty result as a refusal.
std::optional<int16_t> getal(std::string_view tekst) { return rt::ToInt16(rt::Val(tekst)); }

// A date laid out as day-month-year: the day in characters 1 and 2, the month
// in 4 and 5, the year in 7 to 10; the separators are not looked at.
bool zetDatum(char* dagMaandVeld, char* jaarVeld, std::string_view waarde) {
  // A start past the end gives an empty view rather than calling substr out of range, so a short
  // text such as "5-3" yields an empty year part.
  auto deel = [&](size_t start, size_t lengte) {
    return start < waarde.size() ? waarde.substr(start, lengte) : std::string_view{};
  };
  auto dag = getal(deel(0, 2));
  auto maand = getal(deel(3, 2));
  auto jaar = getal(deel(6, 4));
  // All three parts are parsed before anything is written, so one failure leaves both the
  // day-and-month field and the year field untouched.
  if (!dag || !maand || !jaar) return false;
  // Day and month share one 16-bit number with the day in the hundreds: 25 December gives
  // 25*100+12 = 2512.
  int dagMaand = *dag * 100 + *maand;
  ZetGetal(dagMaandVeld, static_cast<int16_t>(dagMaand));
  ZetGetal(jaarVeld, *jaar);
  return true;
}

// Only Code fields use the literal-reading set; Tekst fields are read and written in the DOS code
// page.
Tekenset tekensetVan(VeldSoort soort) { return soort == VeldSoort::Code ? Tekenset::LeesLetterlijk : Tekenset::Dos; }

// The trimmed value 0 gives letters[0] and 1 gives letters[1]. Any other number, such as 2 or -1,
// gives letters[2].
char vlagLetter(const VeldSleutel& sleutel, std::string_view waarde) {
  double getal = rt::Val(rt::Trim(waarde));
  if (getal == 0.0) return sleutel.letters[0];
  if (getal == 1.0) return sleutel.letters[1];
  return sleutel.letters[2];
}

// What a flag's byte reads as: 1 and 2 for their letters, 0 for any other
// byte (the DOS program may have left one there).
int vlagGetal(const VeldSleutel& sleutel, char letter) {
  if (letter == sleutel.letters[1]) return 1;
  return letter == sleutel.letters[2] ? 2 : 0;
}

}  // namespace

void MeldOnbekendVeld(const std::string& veld) {
  forms::MsgBox("Opslaan van " + veld + " is nog niet geprogrammeerd", forms::vbExclamation);
}

void MeldBuitenBereik(const std::string& veld, const std::string& waarde) {
  forms::MsgBox("Opslaan van " + veld + " niet mogelijk: " + waarde + " valt buiten het bereik", forms::vbExclamation);
}

std::optional<int16_t> GetalUitTekst(std::string_view waarde) { return getal(rt::Trim(waarde)); }

void ZetTekstVeld(char* veld, size_t breedte, std::string_view waarde, Tekenset tekenset) {
  const std::string_view tekst = rt::TrimView(waarde);
  // The trimmed text is used both for the comparison and for the write, so surrounding spaces
  // never make an unchanged field look changed.
  if (HoudtBytes(TekstVeld(veld, breedte), tekst, tekenset)) return;
  VulTekst(veld, breedte, OpgeslagenBytes(tekst, tekenset));
}

std::vector<AnderTeken> TekstVeldAnders(const char* veld, size_t breedte, std::string_view waarde, Tekenset tekenset) {
  const std::string_view tekst = rt::TrimView(waarde);
  if (HoudtBytes(TekstVeld(veld, breedte), tekst, tekenset)) return {};
  return AndersOpgeslagen(TekstVeld(veld, breedte), tekst, tekenset);
}

std::vector<AnderTeken> VeldAnders(std::span<const VeldSleutel> sleutels, const char* buffer, const std::string& veld,
                                   const std::string& waarde) {
  for (const VeldSleutel& sleutel : sleutels) {
    if (sleutel.sleutel != veld) continue;
    // A key that names a number, date or flag field reports no differences, even though it
    // matches.
    if (sleutel.soort != VeldSoort::Tekst && sleutel.soort != VeldSoort::Code) return {};
    return TekstVeldAnders(buffer + sleutel.positie, sleutel.extra, waarde, tekensetVan(sleutel.soort));
  }
  return {};
}

// The first table entry whose key matches is used. Every case of the switch returns, so the
// message after the loop is reached only when no key matches.
void ZetVeld(std::span<const VeldSleutel> sleutels, char* buffer, const std::string& veld, const std::string& waarde) {
  for (const VeldSleutel& sleutel : sleutels) {
    if (sleutel.sleutel != veld) continue;
    char* plek = buffer + sleutel.positie;
    switch (sleutel.soort) {
      case VeldSoort::Tekst:
      case VeldSoort::Code: ZetTekstVeld(plek, sleutel.extra, waarde, tekensetVan(sleutel.soort)); return;
      case VeldSoort::Getal:
        if (auto getal = GetalUitTekst(waarde)) {
          ZetGetal(plek, *getal);
        } else {
          MeldBuitenBereik(veld, waarde);
        }
        return;
      case VeldSoort::Datum:
        // The combined day-and-month goes to positie and the year to the separate position held in
        // extra.
        if (!zetDatum(plek, buffer + sleutel.extra, waarde)) MeldBuitenBereik(veld, waarde);
        return;
      case VeldSoort::Vlag: {
        // A value that reads as the byte reads now leaves the byte as it is.
        const char letter = vlagLetter(sleutel, waarde);
        // Meanings are compared, not letters. With the value 0, a stray byte that reads as 0 is
        // kept rather than replaced by letters[0].
        if (vlagGetal(sleutel, letter) != vlagGetal(sleutel, *plek)) *plek = letter;
        return;
      }
    }
  }
  // Reached only after the whole table was searched without a match.
  MeldOnbekendVeld(veld);
}

}  // namespace records
