#pragma once
// The relatives an ahnentafel entry names besides its person: a person's
// other relations with their partners, and brothers and sisters as lettered
// entries; written like the person's own phrases.
#include <cstdint>
#include <string>

#include "records/RelatieMV77.h"

class PersoonMV77;

// The label of the n-th child: with genummerd True (-1) the label followed
// by "a" to "z", then "aa", "ab", "ac"; otherwise the label itself.
std::string VolgLetter(int16_t n, int16_t genummerd, const std::string& label);

// The person's relations other than huidige_relatie, each with its partner
// and the partner's parents. Answers the position of huidige_relatie among
// them (1 when it is not there, 0 when the person cannot be read). Leaves
// PersNr at the person whose relations were listed.
int16_t uitvoer_relaties(int16_t huidige_persoon, int16_t huidige_relatie, int16_t pers_geslacht,
                         int16_t uitvoer_met_ouders);
// The same for a person whose record was just read: his relations are taken
// from it.
int16_t uitvoer_relaties_gelezen(const PersoonMV77& gelezen, int16_t huidige_persoon, int16_t huidige_relatie,
                                 int16_t pers_geslacht, int16_t uitvoer_met_ouders);

// The children of kindtab as lettered entries, leaving out the ancestor
// persnr himself (but not the proband). soort 0: the proband's brothers
// and sisters, labelled like the entries; otherwise an ancestor's, indented
// under him.
void BroersZussen(const Kindtab& kindtab, int16_t persnr, int16_t soort, const std::string& label);
