#pragma once
// The report file of a writer and the text writer around it: opening the
// file takes over the text writer, and every way out (the normal end, a
// stop, a read failure) closes the file and gives the text writer back as
// the caller left it.
#include <string>

#include "platform/files/Error.h"

class RapportUitvoer {
 public:
  // Checks pad (a setting leads there), opens it for output and points the
  // text writer at it. A file that is refused or cannot be opened has been
  // reported ("Kan tijdelijk bestand ... niet openen"); Open() is then
  // false and PersNr -1.
  explicit RapportUitvoer(const std::string& pad);
  ~RapportUitvoer();
  RapportUitvoer(const RapportUitvoer&) = delete;
  RapportUitvoer& operator=(const RapportUitvoer&) = delete;

  bool Open() const { return nummer_ != 0; }
  // Closes the file; the first write error of the report, the closing
  // included.
  files::Error Sluit();
  // Closes the file and reports a write error ("Fout bij het schrijven van
  // de tekst.", PersNr -1); true when everything was written.
  bool SluitGoed();

 private:
  struct Staat {
    int16_t nr, kolom, breedte, inspr, vorige;
    std::string rest;
  };
  int nummer_ = 0;
  bool gesloten_ = false;
  Staat bewaard_{};
};
