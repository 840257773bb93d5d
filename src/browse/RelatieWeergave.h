#pragma once
// What the relation view and the relation edit window show of one relation:
// the partners with their names, the three events with their dates and
// places, the kind of union, the religion, the first line of each field's
// remark and the children. Read once, shown by each window in its own
// controls.
#include <array>
#include <cstdint>
#include <string>

#include "browse/PersoonWeergave.h"
#include "records/RelatieMV77.h"

// The relation fields that carry a remark, in the order of the windows'
// remark rows, with the category of each (negated, as relations pass them).
struct RelatieOpmVeld {
  const char* naam;  // the caption after the ">>" or "-" marker
  int16_t code;
};
inline constexpr std::array<RelatieOpmVeld, 9> kRelatieOpmVelden{{
    {" Otr Datum", -2},
    {" Otr Plaats", -1},
    {" Wet Huw Datum", -8},
    {" Wet Huw Plaats", -4},
    {" Soort Huwelijk", -16},
    {" Kerk Huw Datum", -64},
    {" Kerk Huw Plaats", -32},
    {" Religie", -128},
    {" Algemeen", -256},
}};

// The three events in the order banns, civil marriage, church marriage.
inline constexpr int kOndertrouw = 0, kWetHuwelijk = 1, kKerkHuwelijk = 2;

struct RelatieWeergave {
  GenoemdePersoon man, vrouw;
  // "Man"/"Vrouw" when the partners differ in sex, else "Partner1"/"Partner2".
  std::string kopMan, kopVrouw;
  std::array<std::string, 3> datum;   // ten characters each
  std::array<int16_t, 3> plaatsNr{};  // as stored
  std::array<std::string, 3> plaatsNaam;
  std::string huwCorr, huwSoort, huwSoortNaam, religie, religieNaam;
  std::string soortLabel;  // "Huwelijk (wet)", "Samenwonen" or "Partnerschap"
  std::string kerkLabel;   // "Huwelijk (kerk)" or "Scheiding"
  int16_t opmRecord = 0, opmCode = 0;
  std::array<std::string, 9> opmRegel;  // the first remark line of each field
  Kindtab kinderen{};
  int16_t aantalKinderen = 0;  // the leading entries above 0
};

// The relation in the buffer (an empty buffer for a new relation). The
// buffer is used for reading the continuation record afterwards.
RelatieWeergave RelatieVanBuffer(RelatieMV77& relatie);

// The children of the relation in the buffer: slots 1 to 15, and 15 to 29
// from the continuation record that a negative slot 15 points to; when that
// record cannot be read, "Leesfout bij relatierecord" and no children from
// 15 on. Answers the number of leading entries above 0.
int16_t KinderenVanBuffer(RelatieMV77& relatie, Kindtab& kinderen);

// Whether a remark of the category is among the relation's remark codes
// (both negated for relations).
bool HeeftRelatieOpm(int16_t opmCode, int16_t categorie);
