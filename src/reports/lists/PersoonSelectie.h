#pragma once
// The person selection: every person who meets all criteria given, one line
// each, and the number found.
#include <cstdint>
#include <string>

struct PersoonCriteria {
  std::string voornaam;
  std::string achternaam;
  std::string beroep;
  bool man = true;
  bool vrouw = true;
  // Date field texts; empty or the empty mask leaves a bound open.
  std::string gebVan, gebTot, ovVan, ovTot;
};

// The sex boxes alone are no criterion.
bool HeeftCriteria(const PersoonCriteria& c);

// Walks the person file and writes the hit lines and the closing lines to
// the open report; answers the number of hits, or -1 without a line when
// the file's count could not be read.
int16_t SchrijfPersoonSelectie(const PersoonCriteria& c);

// A text typed to be looked for in names or occupations, made once for a
// whole walk: as a save would store it, in upper case.
class GezochtDeel {
 public:
  explicit GezochtDeel(const std::string& getypt);
  // True when the upper-cased tekst contains it (an empty text is always
  // contained).
  bool In(const std::string& tekst) const;

 private:
  std::string groot_;
};
