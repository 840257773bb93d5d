#pragma once
// Walking an owner's chain of remarks (the first lines, linked through
// BijZelfde) to combine their categories.
#include <cstdint>

class OpmMV77;

namespace records {

struct KettingCode {
  int16_t code;  // the categories combined; 0 when a link could not be read
  bool heel;     // false when a link was out of range or unreadable (message shown)
};

// The category mask of the chain from `start`, as if the remark at `van`
// were followed by `naar` (van 0: the chain as it is). Persons' categories
// are ORed; relations' are stored negated, so their absolute values are.
KettingCode BepaalKettingCode(OpmMV77& opm, int16_t start, int16_t aantal, int16_t van = 0, int16_t naar = 0);

// A chain link that cannot be followed.
void MeldVerkeerdeVerwijzing(int16_t nr);

}  // namespace records
