#include "VolleSet.h"

namespace bench {

std::string Achternaam(int nr) { return "Achternaam" + std::to_string(nr); }
std::string Voornaam(int nr) { return "Voornaam" + std::to_string(nr); }
int16_t DagMaand(int nr) { return static_cast<int16_t>((nr % 28 + 1) * 100 + nr % 12 + 1); }
int16_t Jaar(int nr) { return static_cast<int16_t>(1700 + nr % 300); }

std::string Datum(int nr) {
  auto twee = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return twee(DagMaand(nr) / 100) + "-" + twee(DagMaand(nr) % 100) + "-" + std::to_string(Jaar(nr));
}

int16_t Plaats(int nr) { return static_cast<int16_t>(nr % 9998 + 2); }
int16_t Ouders(int nr) { return static_cast<int16_t>(nr % 16000 + 2); }
int16_t Kind(int nr, int k) { return static_cast<int16_t>((nr * 3 + k) % 32766 + 2); }
std::string Plaatsnaam(int nr) { return "Plaats" + std::to_string(nr); }
std::string Regel(int eigenaar, int k) {
  return "Opmerking over persoon " + std::to_string(eigenaar) + ", regel " + std::to_string(k + 1);
}

}  // namespace bench
