#pragma once
// A change to the four record files that must go in whole or not at all
// (the GEDCOM import). While it runs, the records the files held are
// changed in memory only (the administration records above all); new
// records go to the files at once, after the records they held. So a
// failure on the way is undone by cutting the files back to their lengths,
// which a full disk still allows, and what the files held stays byte for
// byte as it was. New remark lines go after the last record instead of
// into a free record, which would be a record the file held. At the end
// the records changed in memory are written: a failure there leaves every
// new record in place and a counter too low, which the count of the file
// notices and the next new record mends.
#include <string>
#include <vector>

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

  // Whether a write to one of the four files failed since it began.
  bool SchrijfFout() const;

  // The four files as they were: cut back to their lengths, their records
  // as they were. What a file still holds of the change when it could not
  // be cut back, a line for each such file; none when all are as they were.
  std::vector<std::string> Terugzetten();

  // The records changed in memory written to the files. A line for each
  // file that could not be written whole; none when all were.
  std::vector<std::string> Vastleggen();

 private:
  void klaar();
  bool bezig_ = true;
};

}  // namespace records
