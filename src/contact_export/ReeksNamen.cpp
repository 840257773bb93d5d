/*
 * Each spelling variant is a copy of the series appended with VoegToe. The loops read
 * AantalReeksen anew on every turn, so appended copies are examined as well. When the table is
 * full the run is stopped and the function returns at once, without removing empty names.
 */
#include "contact_export/ReeksNamen.h"

#include <string>

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Text.h"

namespace {

// A copy of series i under another surname.
bool voegVariantToe(Reekstabel& tabel, int32_t i, const std::string& naam) {
  Reeks variant = tabel(i);
  variant.Naam = naam;
  return tabel.VoegToe(variant);
}

void verwijderLegeNamen(Reekstabel& tabel) {
  // No advance after a removal, as the last series moves into slot i.
  for (int32_t i = 1; i <= tabel.AantalReeksen();) {
    if (tabel(i).Naam.empty()) {
      tabel.Verwijder(i);
    } else {
      ++i;
    }
  }
}

void toonAantal(Reekstabel& tabel) {
  if (tabel.voortgang.Reeksen) tabel.voortgang.Reeksen(tabel.AantalReeksen());
}

}  // namespace

void SplitsReeksNamen(Reekstabel& tabel) {
  for (int32_t i = 1; i <= tabel.AantalReeksen(); ++i) {
    for (char scheiding : {',', '/', '\\'}) {
      size_t p;
      // For "A, B, C", "A" is appended first, then "B", and the series itself keeps "C".
      while ((p = tabel(i).Naam.find(scheiding)) != std::string::npos) {
        std::string naam = tabel(i).Naam;
        if (!voegVariantToe(tabel, i, rt::Trim(naam.substr(0, p)))) return;
        tabel(i).Naam = rt::Trim(naam.substr(p + 1));
      }
    }
  }
  verwijderLegeNamen(tabel);
}

void ControleerHaakjes(Reekstabel& tabel) {
  static constexpr char kOpen[] = {'(', '[', '{', '<'};
  static constexpr char kSluit[] = {')', ']', '}', '>'};
  for (int32_t i = 1; i <= tabel.AantalReeksen();) {
    const std::string s = tabel(i).Naam;
    size_t paar = 0;
    size_t p = std::string::npos;
    // Only the first bracket kind that occurs, tried in the order ( [ { <, is resolved per pass.
    // The series stays at i and is examined again for more brackets.
    for (; paar < sizeof kOpen; ++paar) {
      p = s.find(kOpen[paar]);
      if (p != std::string::npos) break;
    }
    if (p == std::string::npos) {
      ++i;
      toonAantal(tabel);
      continue;
    }
    int diepte = 1;
    size_t j = p + 1;
    for (; j < s.size(); ++j) {
      if (s[j] == kSluit[paar]) --diepte;
      if (s[j] == kOpen[paar]) ++diepte;
      if (diepte == 0) break;
    }
    if (j >= s.size()) {
      forms::MsgBox("Ongeldige naam: " + s + " (oneven aantal haakjes)", forms::vbExclamation);
      tabel.Verwijder(i);
      continue;
    }
    std::string voor = s.substr(0, p);
    std::string binnen = s.substr(p + 1, j - p - 1);
    std::string na = rt::Trim(s.substr(j + 1));
    // For "Jans(s)en", voor is "Jans", binnen "s" and na "en". The copy gets "Jansen" and the
    // series itself "Janssen".
    if (!voegVariantToe(tabel, i, rt::Trim(voor + na))) return;
    tabel(i).Naam = rt::Trim(voor + binnen + na);
  }
  verwijderLegeNamen(tabel);
}
