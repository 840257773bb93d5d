/*
 * Formats numbers and names for output: padded or right-aligned numbers, Roman numerals, surnames
 * with their prefixes moved behind a comma, and names split into bracketed or comma-separated
 * parts. Prefix recognition reads the comma-separated lists Voor1 and Voor2 from the shared
 * settings, so those must be loaded before SplitsVoorvoegsel changes anything. The functions keep
 * no state of their own.
 */
#include "base/Opmaak.h"

#include <string_view>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace {

// Whether word is one of the comma-separated items of lijst, without regard
// to case.
bool inLijst(const std::string& lijst, const std::string& woord) {
  // An empty word never matches, even against an empty item as in "van,,de".
  if (woord.empty()) return false;
  std::string gezocht = rt::LCase(woord);
  size_t begin = 0;
  for (;;) {
    size_t komma = lijst.find(',', begin);
    std::string_view item = std::string_view(lijst).substr(begin, komma == std::string::npos ? komma : komma - begin);
    // Items compare trimmed and lowercased, so " Van " matches "van".
    if (rt::LCase(rt::Trim(item)) == gezocht) return true;
    if (komma == std::string::npos) return false;
    begin = komma + 1;
  }
}

// The trimmed texts before and after the first blank of tekst.
std::pair<std::string, std::string> splitsBijSpatie(const std::string& tekst, size_t spatie) {
  return {rt::Trim(std::string_view(tekst).substr(0, spatie)), rt::Trim(std::string_view(tekst).substr(spatie + 1))};
}

}  // namespace

// 0 gives an empty text, not "0".
std::string NrTekst(int16_t Getal) { return Getal == 0 ? std::string() : rt::CStr(Getal); }

std::string NrOpmaak(int32_t Getal, int16_t Breedte, const std::string& Richting) {
  std::string getal = rt::CStr(Getal);
  // Any direction but "R" left-aligns: the number is cut to Breedte and padded with blanks on the
  // right.
  if (Richting != "R") return VulAan(getal, Breedte, " ");
  // Blanks are put in front and the last Breedte characters kept, so 42 in width 5 gives "   42".
  return rt::Right(std::string(Breedte > 0 ? Breedte : 0, ' ') + getal, Breedte);
}

std::string VulAan(const std::string& Tekst, int16_t Lengte, const std::string& Teken) {
  // The text is cut first. An empty Teken or a Lengte of 0 or less leaves the cut text unpadded.
  std::string tekst = rt::Left(Tekst, Lengte);
  if (!Teken.empty() && Lengte > 0 && tekst.size() < static_cast<size_t>(Lengte)) {
    tekst.append(static_cast<size_t>(Lengte) - tekst.size(), Teken[0]);
  }
  return tekst;
}

std::string RomeinsCijfer(int16_t Getal) {
  struct Teken {
    int waarde;
    const char* letters;
    bool herhaal;
  };
  static constexpr Teken kTekens[] = {
      {1000, "M", true}, {900, "CM", false}, {500, "D", false}, {400, "CD", false}, {100, "C", true},
      {90, "XC", false}, {50, "L", false},   {40, "XL", false}, {10, "X", true},    {9, "IX", false},
      {5, "V", false},   {4, "IV", false},   {1, "I", true},
  };
  std::string cijfer;
  int rest = Getal;
  for (const Teken& teken : kTekens) {
    while (rest >= teken.waarde) {
      cijfer += teken.letters;
      rest -= teken.waarde;
      if (!teken.herhaal) break;
    }
  }
  return cijfer;
}

// With "van" in Voor1 and "der" in Voor2, "Van der Berg" gives "Berg, van der". A name without a
// blank, or whose first word is not in Voor1, comes back unchanged.
std::string SplitsVoorvoegsel(const std::string& Naam) {
  size_t spatie = Naam.find(' ');
  if (spatie == std::string::npos) return Naam;
  const Hoofdmodule& hm = HM();
  auto [eerste, rest] = splitsBijSpatie(Naam, spatie);
  if (!inLijst(hm.Voor1, eerste)) return Naam;
  size_t tweedeSpatie = rest.find(' ');
  if (tweedeSpatie == std::string::npos) return rest + ", " + rt::LCase(eerste);
  auto [tweede, overig] = splitsBijSpatie(rest, tweedeSpatie);
  if (inLijst(hm.Voor2, tweede)) {
    return overig + ", " + rt::LCase(eerste + " " + tweede);
  }
  // The second word is not in Voor2, so only the first moves: "van Dam Jansen" gives "Dam Jansen,
  // van".
  return rest + ", " + rt::LCase(eerste);
}

void SplitsNaamDelen(std::string& Naam, std::string& Deel1, std::string& Deel2) {
  Deel1.clear();
  Deel2.clear();
  static constexpr char kOpenen[] = {'(', '{', '[', '<'};
  static constexpr char kSluiten[] = {')', '}', ']', '>'};
  // Brackets are tried in the order (, {, [, <. The text inside, up to the closing bracket or the
  // end, becomes Deel1 in uppercase, so "Jan (Piet)" gives Naam "Jan" and Deel1 "PIET".
  for (size_t i = 0; i < sizeof kOpenen; ++i) {
    size_t open = Naam.find(kOpenen[i]);
    if (open == std::string::npos) continue;
    size_t sluit = Naam.find(kSluiten[i], open + 1);
    size_t lengte = sluit == std::string::npos ? std::string::npos : sluit - open - 1;
    Deel1 = rt::UCase(rt::Trim(Naam.substr(open + 1, lengte)));
    Naam = rt::Trim(Naam.substr(0, open));
    // A name that is only a bracket, such as "(Piet)", keeps "PIET" as its name.
    if (Naam.empty() && !Deel1.empty()) {
      Naam = Deel1;
      Deel1.clear();
    }
    return;
  }
  // Without brackets, a comma splits the name: "Jan,a,b" gives Naam "Jan", Deel1 "a" and Deel2
  // "b".
  size_t komma = Naam.find(',');
  if (komma == std::string::npos) return;
  std::string rest = rt::Trim(Naam.substr(komma + 1));
  Naam = rt::Trim(Naam.substr(0, komma));
  size_t laatste = rest.rfind(',');
  if (laatste == std::string::npos) {
    Deel1 = rest;
    return;
  }
  Deel1 = rt::RTrim(rest.substr(0, laatste));
  Deel2 = rt::RTrim(rest.substr(laatste + 1));
}
