#pragma once
// What the record files have in common: reading a record with a probe
// letter, writing records and the administration record with their
// messages, the verified count and the last readable record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/Error.h"
#include "platform/files/NumberedFiles.h"

namespace records {

// One of the files whose records carry a probe letter (persons, relations).
struct RecordBestand {
  int nummer;                     // file number
  size_t lengte;                  // record length
  size_t proef;                   // position of the probe letter
  int16_t Hoofdmodule::*sleutel;  // the class's buffer key
  const char* leeg;               // the empty record
  std::string_view record;        // "Persoonsrecord"
  std::string_view bestand;       // "Persoonsbestand"
};

// What a read found: the record, nothing (past the end of the file or in a
// gap of zero bytes), or a read error (its message shown).
enum class Gelezen { Ja, Afwezig, Leesfout };

// Clears the buffer, then reads record nr: False without a message past the
// end of the file or in a gap of zero bytes; the buffer key follows.
int16_t LeesRecord(const RecordBestand& bestand, char* buffer, int16_t nr);
Gelezen LeesRecordMetUitkomst(const RecordBestand& bestand, char* buffer, int16_t nr);
// Writes record nr; the buffer key becomes nr, or -1 after a failure.
int16_t SchrijfRecord(const RecordBestand& bestand, const char* buffer, int16_t nr);
// Writes record 1; leaves the buffer key alone.
int16_t SchrijfAdminRecord(const RecordBestand& bestand, const char* buffer);

// Data records start at 2: a new record below that is refused with a message
// (it would overwrite the administration record or fail halfway).
bool NieuwGeweigerd(int16_t nr, std::string_view record);
// The last record in use once record nr has been written as a new record,
// in the open file numbered `nummer`: nr, or a record past it that the file
// holds (where nr was given below the records in use); `lees` answers a
// Gelezen, and a record it cannot read counts, as it may be in use. The
// counter written with a new record names this record, whatever it said
// before: a counter too high or too low, or below zero, is right again
// from the first new record on, and the next count finds what it says.
template <class Lees>
int16_t LaatsteNaNieuw(int nummer, size_t lengte, int16_t nr, Lees lees);
void MeldAdminNietGeschreven();

// The text of a failed file operation: what failed, a carriage return and
// the system's description.
std::string MetFout(std::string tekst, const files::Error& fout);
// The same on one line: the system's description between brackets.
std::string MetOorzaak(const std::string& tekst, const files::Error& fout);

// The verified count, the last record in use: the last record that `lees`
// finds (`lees` answers a Gelezen) among those the file holds past
// `verwacht`, the record the counter names, when there is one (a counter
// too low: a new record at the count + 1 would overwrite it); otherwise from
// `verwacht` down to the first record found, scanning only when `verwacht`
// is at least `ondergrens`. A counter that names a record below 1 (below
// the administration record) is wrong like one too high: the scan starts at
// record 1. So the count is never below 0. A result other than `verwacht` is
// reported with the counter message, once for the file numbered `nummer`
// while the set is open. A read error gives 0, no count: a count that
// skipped an unreadable record would let a new record overwrite it.
// `inBestand` is how many records the file's length holds.
template <class Lees>
int16_t GecontroleerdAantal(int nummer, int verwacht, int ondergrens, int inBestand, Lees lees, std::string_view soort);
// The last record of the run that starts at `eerste` and ends before the
// first record that is not there (past the end of the file, or a gap of
// zero bytes); `lees` answers a Gelezen. A record that cannot be read is no
// end of the file: the run goes on past it, counts it (it may be in use)
// and adds it to `onleesbaar`. Only the records that the file's length
// holds are read (`inBestand`), so that a file whose every read fails still
// ends. The result is eerste - 1 when the run is empty.
template <class Lees>
int16_t LaatsteRecord(int eerste, int inBestand, Lees lees, std::vector<int16_t>* onleesbaar);
// How many records of its length the open file numbered `nummer` holds,
// a partial last one included.
int RecordsInBestand(int nummer, size_t lengte);
// Whether the file ends inside record nr (a write that the disk took only
// in part, a file cut short): such a record reads as absent in every file,
// as a gap does, rather than as a record whose missing fields are made up.
bool DeelsInBestand(int nummer, size_t lengte, int16_t nr);

// The counter message of the file numbered `nummer`, unless it was shown
// for that file since the set was opened.
void MeldOnjuistAantal(int nummer, std::string_view soort, int gevonden, int verwacht);

inline constexpr int kHoogsteRecordNr = files::kMaxRecords;

template <class Lees>
int16_t GecontroleerdAantal(int nummer, int verwacht, int ondergrens, int inBestand, Lees lees,
                            std::string_view soort) {
  int r = verwacht;
  for (int nr = inBestand < kHoogsteRecordNr ? inBestand : kHoogsteRecordNr; nr > verwacht && nr >= 2; --nr) {
    Gelezen gelezen = lees(static_cast<int16_t>(nr));
    if (gelezen == Gelezen::Leesfout) return 0;
    if (gelezen == Gelezen::Ja) {
      r = nr;
      break;
    }
  }
  if (r == verwacht && (r >= ondergrens || r < 1)) {
    for (r = std::max(r, 1); r > 0; --r) {
      if (r > kHoogsteRecordNr) continue;
      Gelezen gelezen = lees(static_cast<int16_t>(r));
      if (gelezen == Gelezen::Leesfout) return 0;
      if (gelezen == Gelezen::Ja) break;
    }
  }
  if (r != verwacht) MeldOnjuistAantal(nummer, soort, r, verwacht);
  return static_cast<int16_t>(r);
}

template <class Lees>
int16_t LaatsteNaNieuw(int nummer, size_t lengte, int16_t nr, Lees lees) {
  for (int r = std::min(RecordsInBestand(nummer, lengte), kHoogsteRecordNr); r > nr; --r) {
    if (lees(static_cast<int16_t>(r)) != Gelezen::Afwezig) return static_cast<int16_t>(r);
  }
  return nr;
}

template <class Lees>
int16_t LaatsteRecord(int eerste, int inBestand, Lees lees, std::vector<int16_t>* onleesbaar) {
  int r = eerste;
  for (; r <= kHoogsteRecordNr && r <= inBestand; ++r) {
    Gelezen gelezen = lees(static_cast<int16_t>(r));
    if (gelezen == Gelezen::Afwezig) break;
    if (gelezen == Gelezen::Leesfout && onleesbaar) onleesbaar->push_back(static_cast<int16_t>(r));
  }
  return static_cast<int16_t>(r - 1);
}

}  // namespace records
