#pragma once
// The pairs of dates of one record that the checks compare: a finding when
// the first date is later than the second.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"

// A date of a Record (a person or a relation) as the record stores it.
template <class Record>
struct OpgeslagenDatum {
  int16_t (Record::*dagMaand)() const;
  int16_t (Record::*jaar)() const;
};

template <class Record>
struct DatumPaar {
  OpgeslagenDatum<Record> eerste;
  OpgeslagenDatum<Record> tweede;
  const char* melding;
};

// Adds the finding of every pair whose first date is later than its second,
// in the order VergelijkDatum gives the dates' ten-character texts (each
// date without parts written with leegSep between its blanks).
template <class Record, size_t N>
void ControleerDatumParen(const Record& r, const DatumPaar<Record> (&paren)[N], const std::string& leegSep,
                          std::vector<std::string>& bevindingen) {
  const std::string& sep = HM().DatumSep;
  for (const DatumPaar<Record>& paar : paren) {
    if (VergelijkOpgeslagenDatum((r.*paar.eerste.dagMaand)(), (r.*paar.eerste.jaar)(), (r.*paar.tweede.dagMaand)(),
                                 (r.*paar.tweede.jaar)(), sep, leegSep) == Waar) {
      bevindingen.emplace_back(paar.melding);
    }
  }
}
