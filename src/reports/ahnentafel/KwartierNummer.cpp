#include "reports/ahnentafel/KwartierNummer.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Text.h"

namespace {

int cijfer(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The number without blanks and leading zeros, as a view into the text: the
// report writers compare and double a number for every ancestor.
std::string_view genormeerd(std::string_view kwartiernummer) {
  const std::string_view getal = rt::TrimView(kwartiernummer);
  if (getal.empty()) return "0";
  size_t eerste = 0;
  while (eerste + 1 < getal.size() && getal[eerste] == '0') ++eerste;
  return getal.substr(eerste);
}

}  // namespace

std::string KwstGetal(std::string_view kwartiernummer) { return std::string(genormeerd(kwartiernummer)); }

std::string KwstVerdubbel(std::string_view kwartiernummer, int16_t k) {
  const std::string_view getal = genormeerd(kwartiernummer);
  // One digit more than the number; the leading one stays only on a carry.
  std::string uitkomst(getal.size() + 1, '0');
  int overdracht = k != 0 ? 1 : 0;
  for (size_t i = getal.size(); i-- > 0;) {
    const int d = 2 * cijfer(getal[i]) + overdracht;
    overdracht = d >= 10 ? 1 : 0;
    uitkomst[i + 1] = static_cast<char>('0' + d % 10);
  }
  if (overdracht != 0) {
    uitkomst[0] = '1';
  } else {
    uitkomst.erase(0, 1);  // the number had no leading zeros, so neither has its double
  }
  return uitkomst;
}

int16_t KwstVergelijk(std::string_view a, std::string_view b) {
  const std::string_view x = genormeerd(a);
  const std::string_view y = genormeerd(b);
  if (x.size() != y.size()) return x.size() > y.size() ? -1 : 0;
  return x >= y ? -1 : 0;
}

int16_t KwstGeneratie(std::string_view kwartiernummer) {
  // The generation is the number of binary digits: count the halvings that
  // bring the number down to 0. This has no width limit, so numbers beyond
  // generation 83 get their true generation too.
  std::string getal = KwstGetal(kwartiernummer);
  int16_t generatie = 0;
  while (getal != "0") {
    std::string helft;
    int rest = 0;
    for (char c : getal) {
      const int d = rest * 10 + cijfer(c);
      if (!helft.empty() || d / 2 != 0) helft += static_cast<char>('0' + d / 2);
      rest = d % 2;
    }
    getal = helft.empty() ? "0" : helft;
    ++generatie;
  }
  return generatie;
}

std::string KwartierNrVanPositie(std::string_view probandnr, int32_t p) {
  if (rt::Trim(probandnr) == "1") return std::to_string(p);
  std::vector<int16_t> stappen;  // 0 father, 1 mother, from the lowest digit up
  for (; p >= 2; p /= 2) stappen.push_back(static_cast<int16_t>(p % 2));
  std::string n = KwstGetal(probandnr);
  for (auto stap = stappen.rbegin(); stap != stappen.rend(); ++stap) n = KwstVerdubbel(n, *stap);
  return n;
}
