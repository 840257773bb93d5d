#pragma once
// The catalogue of the settings file: every section and key in the order in
// which they are written, with the variable that holds the setting, its
// default and the way it is read. Reading, writing, IniWaarde and IniZet all
// work from this one table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/Instellingen.h"

namespace ini {

// The operations a catalogue line takes part in.
enum Gebruik : unsigned {
  kSchrijven = 1,  // written by IniSchrijf; its variable gets the line's default
  kLezen = 2,      // taken from the file by IniLees
  kVragen = 4,     // answered by IniWaarde
  kZetten = 8,     // set by IniZet
  kAlles = kSchrijven | kLezen | kVragen | kZetten,
};

// Special handling of a value read from the file.
enum class Regel {
  Gewoon,
  AlleenAlsLeeg,       // taken only while the variable is still empty
  LeegGeeftStandaard,  // an empty value gives the default
};

// A number read from the file outside onder..boven becomes vervanging.
struct Grens {
  int32_t onder;
  int32_t boven;
  int32_t vervanging;
};

using Tekst = std::string Instellingen::*;
using Getal16 = int16_t Instellingen::*;
using Getal32 = int32_t Instellingen::*;
// The date separator, held as "-" or "." and shown as "0" or "1".
struct Scheiding {
  Tekst lid;
};
// Entries 1..aantal of a list, under the keys prefix + number.
struct Lijst {
  std::string& (*element)(Instellingen&, int16_t);
  int16_t aantal;
};
using Variabele = std::variant<Tekst, Getal16, Getal32, Scheiding, Lijst>;

struct Sleutel {
  std::string_view sectie;
  std::string_view naam;  // the key, or the prefix of a list's keys
  Variabele variabele;
  std::string_view standaard;      // as it would stand in the file
  bool onderProgrammaMap = false;  // the default is the program directory + standaard
  bool dos437 = false;             // the value is stored in code page 437
  Regel regel = Regel::Gewoon;
  std::optional<Grens> grens;
  unsigned gebruik = kAlles;
  // The set this program has open: written as this program holds it, and
  // never taken from a file another copy of the program wrote meanwhile,
  // since the text folder and the names of exports follow it.
  bool vanHetProgramma = false;
};

// Every line in write order.
std::span<const Sleutel> Catalogus();

}  // namespace ini
