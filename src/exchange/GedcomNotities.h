#pragma once
// The third pass of the GEDCOM import: NOTE lines with their CONT and CONC
// lines, and a few other tags turned into notes, become remarks on the field
// of the person or relation that the note's place in the record points at.
#include <cstdint>
#include <string>

#include "exchange/GedcomStaat.h"
#include "records/OpmMV77.h"

namespace gedcom {

// Source citations, addresses, reference numbers, causes and event texts
// count as notes, with a Dutch prefix before their value. Every line of the
// third pass goes through this first, level 0 included.
void AlsNotitie(GedcomRegel& regel);

// Ten lines of at most 80 characters, broken at blanks; a stretch of 80
// characters without one is cut. What does not fit is dropped: `rest` says
// what, "" when everything fitted.
struct VerdeeldeNotitie {
  OpmTekstRegels regels;
  std::string rest;
};
VerdeeldeNotitie VerdeelNotitie(const std::string& tekst);

class GedcomNotities {
 public:
  explicit GedcomNotities(GedcomStaat& staat) : staat_(staat) {}

  // A line of a level above 0.
  void Regel(GedcomRegel& regel);
  // The note being collected is written to its owner; an owner that cannot
  // be read sets staat.fout.
  void SchrijfOpenstaande();

 private:
  GedcomStaat& staat_;
  std::string tekst_;
  int16_t rubriek_ = 0;  // 0: no note pending
  OpmMV77 opm_;
};

}  // namespace gedcom
