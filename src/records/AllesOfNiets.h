#pragma once
// A change to the four record files that must go in whole or not at all
// (the GEDCOM import). While it runs, the records the files held are
// changed in memory only (the administration records above all); new
// records go to the files at once, after the records they held. So a
// failure on the way is undone by cutting the files back to their lengths,
// which a full disk still allows, and what the files held stays byte for
// byte as it was. New remark lines go after the last record instead of
// into a free record, which would be a record the file held.
//
// Before the first record is written, a note beside the files says that the
// change is running and what the files were (ImportNotitie.h); it is
// removed only once the whole change is in the files and on the disk. A
// change cut short by a crash, or one that could not be undone here, is
// taken out when the set is opened again (OnvoltooideImport.h).
#include <string>
#include <vector>

#include "records/ImportNotitie.h"

namespace records {

class AllesOfNiets {
 public:
  AllesOfNiets();
  // Puts the files back when it was neither written nor put back.
  ~AllesOfNiets();
  AllesOfNiets(const AllesOfNiets&) = delete;
  AllesOfNiets& operator=(const AllesOfNiets&) = delete;

  // Whether such a change is running.
  static bool Bezig();

  // The note written, before the change writes anything: empty when it
  // was, else why the change cannot begin (then nothing may be written, and
  // Terugzetten ends it).
  std::string Begin();

  // Whether a write to one of the four files failed since it began.
  bool SchrijfFout() const;

  // The four files as they were: cut back to their lengths, their records
  // as they were, on the disk, and the note removed. What is left, a line
  // for each file that could not be put back (and for a note that could not
  // be removed); none when all are as they were. When something is left,
  // the note stays, so that the next opening of the set takes the change
  // out, and the four files are closed: nothing is written to them before.
  std::vector<std::string> Terugzetten();

  // The change put in for good: the new records on the disk, then the
  // records changed in memory written and on the disk, then the note
  // removed. Empty when it went in; else why not, and the change is left
  // for Terugzetten.
  std::vector<std::string> Vastleggen();

 private:
  struct Notitie {
    NotitiePlek plek;
    ImportNotitie notitie;
  };
  void klaar();
  // Adds what the held writes go over to the notes, where they do not
  // hold it yet, and what they write there; whether a note changed.
  bool vulNotities();
  bool bezig_ = true;
  // The notes written, the set's own first.
  std::vector<Notitie> notities_;
};

}  // namespace records
