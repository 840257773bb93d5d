#pragma once
// The file a report or list is written into, and the text writer around it:
// opening the file takes over the text writer, and every way out (the normal
// end, a stop, a read failure) closes the file and gives the text writer
// back as the caller left it. A file that cannot be opened or written has
// been reported and leaves PersNr -1, which stops a report's chain. While it
// is open only the first few read errors of the records it is made from are
// shown: on a disk that is gone every record fails, and the user is told a
// few times, not once a record.
#include <string>

#include "platform/files/Error.h"
#include "records/LeesfoutMelding.h"

// The report file named bestand in the temporary directory.
std::string TijdelijkPad(const std::string& bestand);

class RapportUitvoer {
 public:
  // How the lines reach the file, and how a write error is told.
  enum Soort {
    Rapport,  // at the writer's line width; the message speaks of "de tekst"
    Lijst,    // each line a writer passes is one whole file line, inner blanks
              // included; afterwards the writer has the width of the setting
              // Tekstbr; the message names the file
    Kaarten,  // at the writer's line width; the message names the file
  };

  // Checks pad (a setting leads there), opens it for output and points the
  // text writer at it. A file that is refused or cannot be opened has been
  // reported ("Kan tijdelijk bestand ... niet openen"); Open() is then
  // false and PersNr -1.
  explicit RapportUitvoer(std::string pad, Soort soort = Rapport);
  ~RapportUitvoer();
  RapportUitvoer(const RapportUitvoer&) = delete;
  RapportUitvoer& operator=(const RapportUitvoer&) = delete;

  bool Open() const { return nummer_ != 0; }
  const std::string& Pad() const { return pad_; }
  // Closes the file and gives the text writer back; the first write error
  // of the report, the closing included.
  files::Error Sluit();
  // Closes the file and reports a write error ("Fout bij het schrijven van
  // de tekst.", or of the file's path, and the error; PersNr -1); true when
  // everything was written.
  bool SluitGoed();

 private:
  struct Staat {
    int16_t nr, kolom, breedte, inspr, vorige;
    std::string rest;
    bool naRegelbreuk;
    bool htmlRegels;
  };
  records::BeperkLeesfoutMeldingen leesfouten_{records::kEersteLeesfouten};
  std::string pad_;
  Soort soort_;
  int nummer_ = 0;
  Staat bewaard_{};
};
