/*
 * Translates religion codes to names and back through HM().GezNamen, whose entries 1 to 20 hold a
 * code in the first two characters and a name from the third; case is ignored, and unmatched input
 * falls back to itself.
 */
#include "text/Gezindte.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Text.h"

namespace {

bool gelijkZonderHoofdletters(std::string_view a, std::string_view b) { return rt::UCase(a) == rt::UCase(b); }

// The first two characters, filled up with blanks to two.
std::string tweeTekens(std::string_view tekst) {
  std::string code = rt::Left(tekst, 2);
  code.resize(2, ' ');
  return code;
}

}  // namespace

std::string GezindteNaam(std::string_view code) {
  const std::string getrimd = rt::Trim(code);
  if (getrimd.empty()) return {};
  // Only the first two characters of the trimmed code count: " rk x" gives "rk".
  const std::string sleutel = rt::Trim(rt::Left(getrimd, 2));
  const auto& namen = HM().GezNamen;
  for (size_t i = 1; i <= 20; ++i) {
    if (namen[i].empty()) continue;
    // Entries carry two-character codes, so a one-character key never matches.
    if (gelijkZonderHoofdletters(tweeTekens(namen[i]), sleutel)) {
      std::string naam = rt::Trim(rt::Mid(namen[i], 3));
      // An entry without a name gives the key itself.
      return naam.empty() ? sleutel : naam;
    }
  }
  return sleutel;
}

std::string GezindteCode(std::string_view naam) {
  if (rt::Trim(naam).empty()) return {};
  const auto& namen = HM().GezNamen;
  for (size_t i = 1; i <= 20; ++i) {
    if (namen[i].size() > 2 && gelijkZonderHoofdletters(rt::Mid(namen[i], 3), naam)) {
      return rt::Trim(rt::Left(namen[i], 2));
    }
  }
  return tweeTekens(naam);
}
