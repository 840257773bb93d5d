#pragma once
// A data set for the scenarios of long report work: person 2 ("Jan
// Stamboom") with a complete pedigree of ten generations above him (person
// nr has ahnentafel number nr - 1: 1,023 ancestors and himself) and
// descendants of six generations below him, every son married with three
// sons. The set lies in DATA/STAMBOOM of the program directory, whose
// settings file (a fixture) lists it.
namespace proef {

// Writes the set, then starts the program ("start Stamboom").
void StartStamboom();

}  // namespace proef
