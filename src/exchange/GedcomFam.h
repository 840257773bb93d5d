#pragma once
// The FAM record of a selected relation in an exported GEDCOM file: the
// partners and children that are selected too, the banns, the civil marriage
// or other union, the church marriage or divorce, with their remarks.
#include <cstdint>

class ExpBestand;

void SchrijfGedcomFamilie(int16_t nr, ExpBestand& ged, ExpBestand& log);
