/*
 * Builds node labels from a Roman generation number and a letter count, and writes a label with a
 * hanging indent through the text writer.
 */
#include "reports/descendants/GenNummer.h"

#include <algorithm>

#include "base/Opmaak.h"
#include "platform/runtime/Text.h"
#include "reports/descendants/GenBoom.h"
#include "text/TekstSchrijver.h"

std::string GenLetters(int32_t volgnr) {
  std::string letters;
  // Subtracting 1 before each digit makes the count bijective: n=27 gives (26)%26 = a, then
  // n=26/26=1 gives a, reversed "aa". A value of 0 or below gives no letters.
  for (int64_t n = volgnr; n > 0; n = (n - 1) / 26) letters += static_cast<char>('a' + (n - 1) % 26);
  std::reverse(letters.begin(), letters.end());
  return letters;
}

std::string GenNummer(int16_t kenmerk, int32_t volgnr, int16_t uitlijnen) {
  std::string romeins = RomeinsCijfer(static_cast<int16_t>(kenmerk & kGenGeneratieBits));
  if (uitlijnen != 0) {
    // Pads and keeps the last six characters, so "II" becomes four spaces and "II".
    romeins = std::string(6, ' ') + romeins;
    romeins = romeins.substr(romeins.size() - 6);
  }
  return romeins + GenLetters(volgnr);
}

void GenLabel(const std::string& label) {
  constexpr int16_t kWaar = -1;
  SchrijfTekst("", kWaar, kWaar);
  ZetInspringing(kWaar, 0);
  const std::string tekst = rt::Trim(label) + ".";
  const auto lengte = static_cast<int16_t>(tekst.size());
  // "IIa." has length 4, so it is indented 8-4=4 and the continuation indent becomes 10. Longer
  // labels use their own length plus 2.
  if (lengte < 8) {
    ZetInspringing(kWaar, static_cast<int16_t>(8 - lengte));
    SchrijfTekst(tekst, 0, kWaar);
    ZetInspringing(kWaar, 10);
  } else {
    SchrijfTekst(tekst, 0, kWaar);
    ZetInspringing(kWaar, static_cast<int16_t>(lengte + 2));
  }
}
