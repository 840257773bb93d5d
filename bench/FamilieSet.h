#pragma once
// A consistent family history of a given size for the benchmarks of whole
// operations: every reference between persons and relations agrees, so that
// the checks find what a kept set gives them, and the sizes 4,096, 16,384
// and 32,766 persons show how an operation grows.
//
// Person nr has ahnentafel number n = nr - 1 from the proband (person 2).
// The first P persons, P the largest 2^k - 1 not above half the set, form a
// complete pedigree: the parents of n are 2n (a man) and 2n + 1 (a woman),
// married in relation n + 1, for every n up to P / 2. The other persons
// are brothers and sisters in the pedigree, two or three to a couple. Every
// person has names, sex, birth, baptism, death and burial with dates and
// places, some with a qualifier, an occupation and often a religion; every
// fourth person has a general remark of three lines and a remark of one
// line on the birth date: as many remark lines as persons. A few persons
// have a baptism before their birth, so that the person check has findings
// to write.
#include <cstdint>

namespace bench {

inline constexpr int16_t kProband = 2;

struct FamilieOmvang {
  int personen;  // records 2 to personen + 1
  int stamboom;  // the persons of the complete pedigree
  int relaties;  // records 2 to relaties + 1
  int plaatsen;  // records 2 to plaatsen + 1
};

FamilieOmvang Omvang(int personen);

// Fills the set into the open, empty files 1 to 4.
void VulFamilieSet(int personen);

}  // namespace bench
