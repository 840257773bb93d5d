#pragma once
// The place code of a PLAC value: the place found by its name, or added to
// the place file when it is new, with the offset of a presumed ("verm. "
// before the name) or uncertain ("(?)" or "?" after it) place.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "exchange/GedcomTekenset.h"

namespace gedcom {

class GedcomPlaatsen {
 public:
  // "0" when there is no place. A value is always a place name, also when it
  // is a number or ends in "*". With both marks the uncertain one is kept, so
  // that the code stays a place code.
  std::string ZoekGedcomPlaats(Tekenset tekenset, const std::string& plaats);

 private:
  int16_t nummer(const std::string& naam);

  // Names met in this import and the place each gave; nothing else writes
  // the place file while an import runs.
  std::unordered_map<std::string, int16_t> gevonden_;
};

}  // namespace gedcom
