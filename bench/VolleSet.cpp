/*
 * Derives every stored value from a record number and the set size alone, so that each way of
 * filling writes the same bytes. The size is shared state set by ZetOmvang, and the counts below
 * read it on every call, so it must be set before a fill or read.
 */
#include "VolleSet.h"

namespace bench {

namespace {

int personen = 32766;

// As many per person as the full-size set has.
int16_t Deel(int volledig) { return static_cast<int16_t>(static_cast<long>(personen) * volledig / 32766); }

}  // namespace

void ZetOmvang(int aantal) { personen = aantal; }
int16_t LaatstePersoon() { return static_cast<int16_t>(personen + 1); }
// Deel scales a full-size count to the set size, truncating: at 3,000 persons, 3000 * 16000 /
// 32766 gives 1464 relations, so the last is 1465.
int16_t LaatsteRelatie() { return static_cast<int16_t>(Deel(16000) + 1); }
int16_t LaatstePlaats() { return static_cast<int16_t>(Deel(9998) + 1); }
int16_t AantalOpmerkingen() { return Deel(3000); }

std::string Achternaam(int nr) { return "Achternaam" + std::to_string(nr); }
std::string Voornaam(int nr) { return "Voornaam" + std::to_string(nr); }
// Day times 100 plus month: nr 30 gives day 3 and month 7, so 307, and Datum(30) is "03-07-1730".
int16_t DagMaand(int nr) { return static_cast<int16_t>((nr % 28 + 1) * 100 + nr % 12 + 1); }
int16_t Jaar(int nr) { return static_cast<int16_t>(1700 + nr % 300); }

std::string Datum(int nr) {
  auto twee = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return twee(DagMaand(nr) / 100) + "-" + twee(DagMaand(nr) % 100) + "-" + std::to_string(Jaar(nr));
}

int16_t Plaats(int nr) { return static_cast<int16_t>(nr % (LaatstePlaats() - 1) + 2); }
int16_t Ouders(int nr) { return static_cast<int16_t>(nr % (LaatsteRelatie() - 1) + 2); }
int16_t Kind(int nr, int k) { return static_cast<int16_t>((nr * 3 + k) % personen + 2); }
std::string Plaatsnaam(int nr) { return "Plaats" + std::to_string(nr); }
std::string Regel(int eigenaar, int k) {
  return "Opmerking over persoon " + std::to_string(eigenaar) + ", regel " + std::to_string(k + 1);
}

}  // namespace bench
