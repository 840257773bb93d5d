#pragma once
// The GEDCOM import into the open data set, in three passes over the file:
// the first checks the file and gives every INDI and FAM record a new person
// or relation record, the second fills them, the third turns notes into
// remarks. What cannot be taken over is written to GEDCOM.LOG in the set's
// text directory.
#include <string>

#include "exchange/GedcomVoortgang.h"
#include "platform/files/Error.h"
#include "platform/forms/MsgBox.h"

namespace gedcom {

struct GedcomUitkomst {
  enum class Soort {
    Voltooid,    // everything was taken over
    Geweigerd,   // a file it cannot take (a format error): nothing was added
    Onvolledig,  // ran to its end, but a read or write failed on the way
    Gestopt,     // a record operation failed and showed why; `melding` says what the set holds
    Fout,        // ended through `fout`, not shown yet
  };
  Soort soort = Soort::Voltooid;
  files::Error fout;
  bool logFout = false;  // `fout` is the log's, which could not be made: nothing was read
  // The log to show: empty when the GEDCOM file could not be opened; the
  // one in the temporary directory when the set's could not be written.
  std::string logPad;
  // The closing message of a run that ran to its end (the last lines of its
  // log: what went wrong, then the verdict), and its style.
  std::string melding = "Importeren voltooid";
  int stijl = forms::vbInformation;
};

GedcomUitkomst ImporteerGedcom(const std::string& pad, GedcomVoortgang& voortgang);

}  // namespace gedcom
