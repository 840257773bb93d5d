#pragma once
// The frame of the list reports: a temporary file in the temporary directory,
// written line by line through the text writer, then shown in the text
// viewer. Every report line is one whole file line, inner blanks included.
#include <cstdint>
#include <string>

// "P:" or "R:" with the record number right-aligned in 5.
std::string RecordVerwijzing(char soort, int16_t nr);

// One report line written unchanged and ended.
void SchrijfRegel(const std::string& regel);

class LijstRapport {
 public:
  // bestand: the file's name in the temporary directory. A report that keeps
  // the writer's line width (the cards) passes zonderAfbreken false.
  explicit LijstRapport(std::string bestand, bool zonderAfbreken = true);

  // Opens the file for output on a free number in UitvoerNr. On failure it
  // has shown "Kan tijdelijk bestand ... niet openen" and answers false.
  bool Open();
  // Closes the file and gives the writer its line width back. A write error
  // is shown and answers false: a half-written list is never shown as done.
  bool Sluit();
  // Shows the file in the viewer, modally, under the caption.
  void Toon(const std::string& titel) const;

  const std::string& Pad() const { return pad_; }

 private:
  std::string bestand_;
  std::string pad_;
  bool zonderAfbreken_;
};
