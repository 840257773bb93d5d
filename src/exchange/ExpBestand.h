#pragma once
// A text file that an export writes line by line on a numbered file. The
// first failure is kept and every later write is skipped, so that a run
// checks once per record and reports the error that stopped it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Error.h"

class ExpBestand {
 public:
  ExpBestand() = default;
  ExpBestand(const ExpBestand&) = delete;
  ExpBestand& operator=(const ExpBestand&) = delete;
  ~ExpBestand() { Sluit(); }

  // Creates the file anew (an existing one is emptied).
  bool Open(const std::string& pad);
  // Creates the file that is to replace doel beside it, leaving doel as it
  // is until the run puts its outputs in place (ExpZetNeer).
  bool OpenVoor(const std::string& doel);
  bool IsOpen() const { return nummer_ != 0; }
  // Text without and with the line end (CR LF).
  bool Schrijf(std::string_view tekst);
  bool Regel(std::string_view tekst);
  // Closing may still fail when the last bytes cannot be written.
  bool Sluit();

  bool Goed() const { return fout_.ok(); }
  const files::Error& Fout() const { return fout_; }

 private:
  bool open(const std::string& pad, files::Error (*openen)(int, const std::string&));
  bool houd(const files::Error& fout);

  int nummer_ = 0;
  files::Error fout_;
};

// Gives a run's complete outputs the names of their targets, all of them or
// none; what the run wrote beside them is gone afterwards either way, or
// named to the user. Answers the message for the user when they could not
// be put in place, else the empty text, and then gives nietVerwijderd the
// lines that name what could not be removed.
std::string ExpZetNeer(const std::vector<std::string>& doelen, std::string& nietVerwijderd);
