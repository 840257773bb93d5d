#pragma once
// The FAM record of a selected relation in an exported GEDCOM file: the
// partners and children that are selected too, the banns, the civil marriage
// or other union, the church marriage or divorce, with every remark of the
// relation: each under the line of its field, written for it also where
// the field is empty, and the general remark as a note of the record. A
// relation that cannot be read gives an empty record, logged as missing. A
// continuation record is no relation and writes nothing: answers whether a
// record was written.
#include <cstdint>

class ExpBestand;
class ExpVerslag;

bool SchrijfGedcomFamilie(int16_t nr, ExpBestand& ged, ExpVerslag& log);
