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
  // The note being collected is written to its owner. The first owner that
  // cannot be read, or the first remark that cannot be written, stops the
  // writing: every later note is only counted, so that one failure (a full
  // disk) gives one message.
  void SchrijfOpenstaande();

  // Why the writing stopped ("Leesfout bij Persoon 12"), empty while it goes
  // on, and the record of the note it stopped at ("P-I12").
  const std::string& Stop() const { return stop_; }
  const std::string& StopRecord() const { return stopRecord_; }
  int Geschreven() const { return geschreven_; }
  // Remarks that were stored although a read of the remark file failed on
  // the way (its message shown).
  int NaLeesfout() const { return naLeesfout_; }
  int NietGeschreven() const { return nietGeschreven_; }

 private:
  void log(const std::string& regel);
  void stop(const std::string& waarom);

  GedcomStaat& staat_;
  std::string tekst_;
  int16_t rubriek_ = 0;  // 0: no note pending
  OpmMV77 opm_;
  std::string stop_;
  std::string stopRecord_;
  int geschreven_ = 0;
  int nietGeschreven_ = 0;
  int naLeesfout_ = 0;
};

}  // namespace gedcom
