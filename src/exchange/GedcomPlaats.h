#pragma once
// The place code of a PLAC value: the place found by its name, or added to
// the place file when it is new, with the offset of a presumed ("verm. "
// before the name) or uncertain ("(?)" or "?" after it) place.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "exchange/GedcomDatum.h"

namespace gedcom {

// The place code of a value, and the name it looked up (without its marks;
// empty for a value that names no place), which the place file holds cut to
// its field.
struct PlaatsCode {
  std::string code;
  std::string naam;
  // What reading the marks changed of the value (PlaatsTekens).
  bool uitVraagteken = false;
  bool beide = false;
  // The place the name found, and its name as the place file holds it.
  int16_t nummer = 0;
  std::string opgeslagen;
  // Names that differ are one place now, as they are stored alike ("????"
  // for two names in a script code page 437 lacks): this name, or an earlier
  // one, found a place that another name added or the place file holds.
  bool samengevoegd = false;
};

// The marks of a PLAC value: a presumed place ("verm. " before the name,
// offset 10000) or an uncertain one ("(?)" after it, or else, where
// vraagteken says so, question marks: 20000), and the name they mark,
// trimmed. A mark that would leave no name is part of the name ("???" is a
// place of that name); with both marks the uncertain one counts.
// This program's export writes the uncertain mark as " (?)", so that a "?"
// at the end of its value is the name's own (a letter code page 437 lacks,
// stored as "?"); other programs may mark an uncertain place with "?".
struct PlaatsTekens {
  int offset;
  std::string naam;
  bool uitVraagteken = false;  // the uncertain mark was read from question marks
  bool beide = false;          // a presumed mark too, which is not stored
};
PlaatsTekens LeesPlaatsTekens(const std::string& waarde, bool vraagteken);

class GedcomPlaatsen {
 public:
  // The code, "0" when the value names no place; nothing when the place
  // file could not be read or written for it (the record class has said
  // why), so that the field is not set as if there were no place: Waarom()
  // then says why. Every value is a name, also one that is a number ("0473",
  // as a place is written in some files) or ends in "*": a PLAC holds no
  // place code.
  // The first call reads the place file whole; each of its
  // records that is empty or cannot be read goes to `log`.
  // The value is in the program's character set; zoalsGelezen is the value
  // as the file holds it where that tells it from values that read alike
  // (GedcomRegel::ruw), else empty. eigenBestand: the file is this program's
  // own export.
  std::optional<PlaatsCode> ZoekGedcomPlaats(const std::string& plaats, const std::string& zoalsGelezen,
                                             bool eigenBestand, const LogRegel& log);

  // The lookups that failed, the first of them (why), and why the last one.
  int Mislukt() const { return mislukt_; }
  const std::string& EersteFout() const { return eersteFout_; }
  const std::string& Waarom() const { return waarom_; }

  // The place records the file holds that were passed over because they
  // hold no name or could not be read, and the first of them.
  int Overgeslagen() const { return overgeslagen_; }
  int Onleesbaar() const { return onleesbaar_; }
  const std::string& EersteOvergeslagen() const { return eersteOvergeslagen_; }

 private:
  struct Plaats {
    int16_t nr;
    // The name that found or added it first in this import (and that name
    // as the file holds it, where that tells it apart), or the one the place
    // file holds; and that name as the place file holds it.
    std::string naam;
    std::string zoalsGelezen;
    std::string opgeslagen;
    bool uitBestand;
    bool samengevoegd = false;
  };

  // The place of a name, nothing when it failed.
  Plaats* zoekPlaats(const std::string& naam, const std::string& zoalsGelezen, const LogRegel& log);
  void bouwIndex(const LogRegel& log);
  int16_t voegToe(const std::string& naam);
  void mislukt(const std::string& waarom);
  void overgeslagen(const std::string& waarom, const LogRegel& log);

  // Every name of the place file and every name looked up in this import,
  // by the key of the place lookup of the name as stored, with its place:
  // each place is found without reading the file again. Nothing else writes
  // the place file while an import runs. When the file could not be
  // counted, or an addition failed, a name that is not in the index is not
  // taken over.
  std::unordered_map<std::string, Plaats> index_;
  bool gebouwd_ = false;
  bool volledig_ = false;  // counted, and every addition so far went well
  int16_t aantal_ = 0;     // the last place number in use
  int mislukt_ = 0;
  std::string eersteFout_;
  std::string waarom_;
  int overgeslagen_ = 0;
  int onleesbaar_ = 0;
  std::string eersteOvergeslagen_;
};

}  // namespace gedcom
