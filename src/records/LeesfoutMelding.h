#pragma once
// The message of a record that cannot be read. A run over many records (an
// export, a dump) limits how many of them it shows: on a disk that is gone
// every read fails, and the user is told a few times, not once a record; the
// run itself logs and counts every record it could not read.
#include <string>

namespace records {

// Shows the message (critical) unless the limit in force is reached.
void MeldLeesfout(const std::string& melding);

// While it lives, at most `aantal` messages of MeldLeesfout are shown.
class BeperkLeesfoutMeldingen {
 public:
  explicit BeperkLeesfoutMeldingen(int aantal);
  ~BeperkLeesfoutMeldingen();
  BeperkLeesfoutMeldingen(const BeperkLeesfoutMeldingen&) = delete;
  BeperkLeesfoutMeldingen& operator=(const BeperkLeesfoutMeldingen&) = delete;

 private:
  int vorigeGrens_;
  int vorigGetoond_;
};

}  // namespace records
