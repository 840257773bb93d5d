#pragma once
// A small data set for the exports, built into the open files of a fresh
// set: persons 2 to 7, relations 2 to 5, places 2 to 4, with the dates,
// qualifiers, places, religions, cremation, occupation and remarks that the
// GEDCOM and ASCII lines show.
//
//   2 Jan van den Berg (M)      born 15-03-1950 Leiden, baptised Delft, RK,
//                               smid (two-line remark), general remark
//   3 Maria Smit (V)            born about 1952, died before 01-05-2000,
//                               cremated 05-05-2000 in presumed Amsterdam
//   4 Kees van den Berg (M)     born between 1975 and 1976, child of 2
//   5 (no names, V)             a remark on an empty birth date, child of 2
//   6 Piet Bos (M)              born 15-03 (no year), died between 1990 and
//                               1991, burial place Leiden; relations 3 and 4
//   7 Renee Ree (V, e acute)    died after 2001
//   relation 2: 2 x 3, civil 01-05-1974 Delft, church 02-05-1974 RK,
//               children 4 and 5, banns remark
//   relation 3: 6 x 7, living together, no dates
//   relation 4: 6 with nobody, civil between 1990 and 1991
//   relation 5: 7 with nobody, divorce 03-06-1999 Delft
#include <cstdint>
#include <string>
#include <vector>

namespace exportset {

// Builds the set into the open (empty) files 1 to 4.
void Bouw();

// A remark of lines on a field of a person (relatie 0) or of a relation
// (persoon 0; rubriek negative), after the owner's other remarks; an empty
// line is stored as an empty line.
void Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, const std::vector<std::string>& regels);

}  // namespace exportset
