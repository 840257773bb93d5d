#pragma once
// The relation selection: relations one of whose partners meets the name
// and sex criteria and whose betrothal or a marriage lies in the period.
#include <cstdint>
#include <string>

struct RelatieCriteria {
  std::string voornaam;
  std::string achternaam;
  bool man = true;
  bool vrouw = true;
  std::string van, tot;  // date field texts
};

bool HeeftCriteria(const RelatieCriteria& c);

// Walks the relation file and writes the hit lines and the closing lines
// to the open report; answers the number of hits, or -1 without a line when
// the file's count could not be read.
int16_t SchrijfRelatieSelectie(const RelatieCriteria& c);
