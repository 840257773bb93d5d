#pragma once
// The place code of a PLAC value: the place found by its name, or added to
// the place file when it is new, with the offset of a presumed ("verm. "
// before the name) or uncertain ("(?)" or "?" after it) place.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "exchange/GedcomTekenset.h"

namespace gedcom {

class GedcomPlaatsen {
 public:
  // The code, "0" when the value names no place; nothing when the place
  // file could not be read or written for it (the record class has said
  // why), so that the field is not set as if there were no place. A value
  // that is a number in full is a place code, as the place check reads it;
  // any other value is a name, also one that ends in "*". With both marks
  // the uncertain one is kept, so that the code stays a place code.
  std::optional<std::string> ZoekGedcomPlaats(Tekenset tekenset, const std::string& plaats);

  // The lookups that failed, and the first of them: its name and why.
  int Mislukt() const { return mislukt_; }
  const std::string& EersteFout() const { return eersteFout_; }

 private:
  // The place number, -1 when it failed.
  int16_t nummer(const std::string& naam);
  void bouwIndex();
  int16_t voegToe(const std::string& naam);
  void mislukt(const std::string& naam, const std::string& waarom);

  // Every name of the place file and every name looked up in this import,
  // by the key of the place lookup, with its place number: each place is
  // found without reading the file again. Nothing else writes the place
  // file while an import runs. Without a complete index (a record or the
  // count could not be read, or an addition failed) a name that is not in
  // it goes through the place lookup itself.
  std::unordered_map<std::string, int16_t> index_;
  bool gebouwd_ = false;
  bool volledig_ = false;
  int16_t aantal_ = 0;  // the last place number in use
  int mislukt_ = 0;
  std::string eersteFout_;
};

}  // namespace gedcom
