#pragma once
// A full-size data set for the ahnentafel benchmark: 32,766 persons, of
// whom the first 16,383 form a complete pedigree of fourteen generations
// above the proband (person 2), so that the ahnentafel fills its 10,000
// slots; the rest are persons without parents. Every couple is married,
// every person has a birth date and place and an occupation, and every
// tenth ancestor a remark for the ahnentafel.
#include <cstdint>

namespace bench {

// The proband; person nr has ahnentafel number nr - 1.
constexpr int16_t kProband = 2;

void VulKwartierSet();

}  // namespace bench
