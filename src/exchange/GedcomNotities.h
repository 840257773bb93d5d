#pragma once
// The third pass of the GEDCOM import: NOTE lines with their CONT and CONC
// lines, and a few other tags turned into notes, become remarks on the field
// of the person or relation that the note's place in the record points at.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exchange/GedcomStaat.h"
#include "records/OpmMV77.h"

namespace gedcom {

// Source citations, addresses, reference numbers, causes and event texts
// count as notes, with a Dutch prefix before their value. Every line of the
// third pass goes through this first, level 0 included.
void AlsNotitie(GedcomRegel& regel);

// The text of a note record, its CONT and CONC lines joined as those of a
// note in a record are.
struct NotitieTekst {
  std::string tekst;
  bool benaderd = false;  // holds a character read as text that stands for it
};

// The note records of the file ("0 @N1@ NOTE" with its CONT and CONC lines)
// and the titles of its source records ("1 TITL" of "0 @S1@ SOUR", with its
// CONT and CONC lines), gathered in the second pass, so that the third finds
// each one by its cross-reference, also where it is used before its record.
class NotitieRecords {
 public:
  // Every line of the second pass.
  void Regel(const GedcomRegel& regel);
  // The note record a value such as "@N1@" points at; nothing for another
  // value or one that points at no note record.
  const NotitieTekst* Zoek(std::string_view verwijzing) const;
  // The title of the source record a value such as "@S1@" points at;
  // nothing for another value or one that points at no source record. A
  // source record without a title has an empty one.
  const NotitieTekst* ZoekBron(std::string_view verwijzing) const;
  // A log line for each note record, and each source record with a title,
  // whose text no remark takes, in the order of the file: one that nothing
  // points at, and one whose cross-reference an earlier one has.
  std::vector<std::string> NietOpgeslagen() const;

 private:
  struct Notitie {
    bool bron;  // a source record, whose title is its text
    std::string xref;
    NotitieTekst tekst;
    bool dubbel = false;  // an earlier record of its kind has its cross-reference
  };
  std::deque<Notitie> notities_;                                  // every note and source record, in file order
  std::unordered_map<std::string, const NotitieTekst*> teksten_;  // the first note record of each cross-reference
  std::unordered_map<std::string, const NotitieTekst*> bronnen_;  // the first source record of each
  std::unordered_set<std::string> verwezen_;                      // the cross-references a note points at
  std::unordered_set<std::string> bronVerwezen_;                  // those a source citation points at
  NotitieTekst* huidig_ = nullptr;                                // the note record being read
  NotitieTekst* bron_ = nullptr;                                  // the source record being read
  bool titel_ = false;                                            // in its title
};

// Whether a value is a pointer to a record ("@N1@"), not text.
bool IsVerwijzing(std::string_view waarde);

class GedcomNotities {
 public:
  GedcomNotities(GedcomStaat& staat, const NotitieRecords& notitieRecords)
      : staat_(staat), notitieRecords_(notitieRecords) {}

  // At a level-0 line, after the pending note was written.
  void BeginRecord() { namen_ = 0; }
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
  // The text of a NOTE line, that of the note record it points at; false for
  // a pointer to no note record, which is logged.
  bool notitieTekst(const std::string& ouder, GedcomRegel& regel);
  // The text of a source citation, as read: "Bron: " and the title of the
  // source record a pointer points at; false for a pointer to no source
  // record or to one without a title, which is logged.
  bool bronTekst(const std::string& ouder, const std::string& gelezen, GedcomRegel& regel);
  // A pointer to nothing this import keeps, logged where the note would be
  // kept.
  void nietGevonden(const std::string& ouder, const std::string& regel);

  GedcomStaat& staat_;
  const NotitieRecords& notitieRecords_;
  std::string tekst_;
  std::string pad_;        // of the pending note, for the log
  bool benaderd_ = false;  // the pending note holds a character read as a stand-in
  bool eigenVeld_ = true;  // the pending note stands where a field of its own is read
  int16_t rubriek_ = 0;    // 0: no note pending
  int namen_ = 0;          // NAME lines of the person; a later one was not taken over
  OpmMV77 opm_;
  std::string stop_;
  std::string stopRecord_;
  int geschreven_ = 0;
  int nietGeschreven_ = 0;
  int naLeesfout_ = 0;
};

}  // namespace gedcom
