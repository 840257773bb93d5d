#include "exchange/ExpSelectie.h"

#include <algorithm>

namespace {

Selectielijst personen{};
Selectielijst relaties{};

int aantalIn(const Selectielijst& lijst) {
  return static_cast<int>(std::find_if(lijst.begin(), lijst.end(), [](int16_t nr) { return nr < 1; }) - lijst.begin());
}

}  // namespace

Selectielijst& GeselecteerdePersonen() { return personen; }
Selectielijst& GeselecteerdeRelaties() { return relaties; }

void WisSelectie() {
  personen.fill(0);
  relaties.fill(0);
}

int16_t TelSelectie(const Selectielijst& lijst) {
  return static_cast<int16_t>(std::count_if(lijst.begin(), lijst.end(), [](int16_t nr) { return nr > 0; }));
}

bool InSelectie(const Selectielijst& lijst, int16_t nr, int16_t aantal) {
  const int einde = std::clamp<int>(aantal, 0, kSelectieSlots - 1);
  for (int j = 0; j <= einde; ++j) {
    if (lijst[j] == nr) return true;
  }
  return false;
}

bool InSelectie(const Selectielijst& lijst, int16_t nr) {
  const auto einde = lijst.begin() + aantalIn(lijst);
  return std::find(lijst.begin(), einde, nr) != einde;
}

bool VoegReeksToe(Selectielijst& lijst, int16_t a, int16_t b) {
  int c = aantalIn(lijst);
  for (int nr = a; nr <= b; ++nr) {
    if (std::find(lijst.begin(), lijst.begin() + c, nr) != lijst.begin() + c) continue;
    if (c == kSelectieMaximum) return false;
    lijst[c++] = static_cast<int16_t>(nr);
  }
  return true;
}
