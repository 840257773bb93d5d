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

// True when the upper-cased tekst contains the upper-cased deel (an empty
// deel is always contained).
bool BevatTekst(const std::string& tekst, const std::string& deel);
