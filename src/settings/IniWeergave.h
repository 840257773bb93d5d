#pragma once
// What a dialog shows of the settings, as its OK stores it. A dialog may
// show a setting otherwise than the settings hold it: an item of a list for
// an empty or unknown value, an example text for an empty one. OK on a
// dialog left wholly as it showed the settings stores nothing, so the file
// stays as it was. Where the user changed a field, OK stores what every
// field shows; stored as shown, for the value the settings file held
// when this program last read or wrote it, that is no change of this
// program's own: the next rewrite keeps what another copy of the program,
// or a hand edit of the file, put there meanwhile
// (InstellingenSamenvoegen.h). What the user changed in the dialog, or an
// operation of this program, is this program's change.
#include <functional>
#include <optional>
#include <utility>

#include "base/Instellingen.h"

class IniWeergave {
 public:
  // zet hands the dialog's fields to IniZet, as they stand, and does
  // nothing else.
  explicit IniWeergave(std::function<void()> zet) : zet_(std::move(zet)) {}

  // Called when the dialog has shown the settings in its fields: notes
  // what zet stores of them as they show them. No setting changes.
  void Getoond();
  // OK's storing: nothing when every field is as the dialog showed it;
  // else zet, and each value stored as the dialog showed it is noted as
  // such.
  void Zet() const;

 private:
  std::function<void()> zet_;
  std::optional<Instellingen> voor_;  // the settings when the dialog showed them
  Instellingen getoond_;              // what zet stored of the fields as shown
};
