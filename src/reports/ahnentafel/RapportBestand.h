#pragma once
// The file a report writer writes through the text writer: opened only
// after the output-file check, with the text writer's state (file number,
// column, width, indentation, held-back word) kept and put back, closed on
// every way out, and its first write error reported.
#include <cstdint>
#include <string>

#include "platform/files/Error.h"

class RapportBestand {
 public:
  RapportBestand() = default;
  ~RapportBestand();
  RapportBestand(const RapportBestand&) = delete;
  RapportBestand& operator=(const RapportBestand&) = delete;

  // Opens pad for output (replacing it) as the text writer's file. False,
  // with PersNr -1, after the check's refusal or "Kan tijdelijk bestand ...
  // niet openen".
  bool Open(const std::string& pad);
  // Closes the file. False, with PersNr -1, after "Fout bij het schrijven
  // van de tekst." and the first error met writing or closing.
  bool Sluit();

 private:
  // The first error met writing or closing.
  files::Error SluitEnZetTerug();

  struct Staat {
    int16_t nr, kolom, breedte, inspr, vorige;
    std::string rest;
  };
  int nummer_ = 0;
  bool open_ = false;
  Staat bewaard_{};
};
