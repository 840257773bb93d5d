#pragma once
// A data set for the benchmark, full-size at 32,766 persons: 16,000
// relations with three children each, places 2 to 9999 and 3,000 remarks of
// ten lines; a smaller set has as many of each per person. It is filled and
// read back through the record classes and directly on the record bytes,
// with the same reads and writes.
#include <cstdint>
#include <string>

namespace bench {

class Toegang;

// The size of the set that the functions below fill and read.
void ZetOmvang(int personen);
int16_t LaatstePersoon();
int16_t LaatsteRelatie();
int16_t LaatstePlaats();
int16_t AantalOpmerkingen();  // for persons 2 to AantalOpmerkingen() + 1
constexpr int kRegels = 10;
constexpr int16_t kRubriek = 4096;

// The values every run stores (plain ASCII, so that both ways store the same
// bytes).
std::string Achternaam(int nr);
std::string Voornaam(int nr);
std::string Datum(int nr);  // "dd-mm-yyyy"
int16_t DagMaand(int nr);
int16_t Jaar(int nr);
int16_t Plaats(int nr);
int16_t Ouders(int nr);
int16_t Kind(int nr, int k);
std::string Plaatsnaam(int nr);
std::string Regel(int eigenaar, int k);

// Each returns a checksum of what it read, so that nothing is left out.
void VulViaKlassen();
long LeesViaKlassen();
void VulDirect(Toegang& via);
long LeesDirect(Toegang& via);

}  // namespace bench
