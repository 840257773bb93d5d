#pragma once
// The message of a record that cannot be read. A run over many records (an
// export, a dump, a check, a report or list, a repair's count) limits how
// many of them it shows: on a disk that is gone every read fails, and the
// user is told a few times, not once a record; the run itself tells of the
// records it could not read.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace records {

// Shows the message (critical) unless the limit in force is reached. The
// record that could not be read, record nr of the file whose records are
// called `record` ("Persoonsrecord"), is counted by the limit in force; a
// message without one tells more of a read already counted.
void MeldLeesfout(const std::string& melding, std::string_view record = {}, int16_t nr = 0);

// While it lives, at most `aantal` messages of MeldLeesfout are shown, and
// the records that could not be read are counted.
class BeperkLeesfoutMeldingen {
 public:
  explicit BeperkLeesfoutMeldingen(int aantal);
  ~BeperkLeesfoutMeldingen();
  BeperkLeesfoutMeldingen(const BeperkLeesfoutMeldingen&) = delete;
  BeperkLeesfoutMeldingen& operator=(const BeperkLeesfoutMeldingen&) = delete;

  // How many records could not be read while it lived, each record once
  // however often its read failed.
  int Onleesbaar() const { return static_cast<int>(onleesbaar_.size()); }

 private:
  friend void MeldLeesfout(const std::string& melding, std::string_view record, int16_t nr);

  int grens_;
  int getoond_ = 0;
  std::set<std::pair<std::string, int16_t>> onleesbaar_;
  BeperkLeesfoutMeldingen* vorige_;
};

// What a run shows that itself tells of every record it could not read
// (counted, listed, or shown as not read): the first read error.
inline constexpr int kGetoondeLeesfouten = 1;
// What a run shows whose output tells of its unreadable records only in
// part (an export's log, a list that leaves them out): the first few.
inline constexpr int kEersteLeesfouten = 3;

}  // namespace records
