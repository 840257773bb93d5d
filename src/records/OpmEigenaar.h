#pragma once
// The remarks of one owner (a person or a relation) as an export asks for
// them: every line of every category in turn. Each record of the owner's
// chain is read from the file the first time a walk reaches it and kept;
// the walks then run on what was kept. The answers are those that
// OpmMV77::OpmerkingTekst gives for the same owner, broken and circular
// chains included, while asking for the lines from the start of the chain
// each time would read its records again for every line.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "records/OpmMV77.h"

class OpmEigenaar {
 public:
  // The owner's OpmCode and OpmRecord.
  OpmEigenaar(int16_t opm_code, int16_t opm_record) : code_(opm_code), eerste_(opm_record) {}

  int16_t Eerste() const { return eerste_; }
  // Whether the owner's code names the category: otherwise it has no lines.
  bool Heeft(int16_t rubriek) const;

  // As OpmMV77::OpmerkingTekst(code, first record, wil_rubriek, wil_regel,
  // voor_html).
  std::string OpmerkingTekst(int16_t wil_rubriek, int16_t wil_regel, int16_t voor_html);
  // When the last answer was a chain broken by a read that failed (an error
  // of the file, not a record that is not there): the record that could not
  // be read, the first one when the file could not be counted; 0 otherwise.
  int16_t Leesfout() const { return leesfout_; }

  // Where a pass over the lines of a category broke off: the text of the
  // broken chain (">> ...", as OpmerkingTekst gives it) and the number of
  // the line that was to come; the empty text when the pass went through.
  struct Breuk {
    std::string tekst;
    int regel = 0;
  };
  // Every line of every remark of the category, HTML-only ones included,
  // in one pass along the chain: regel(nummer, tekst) for each, empty lines
  // too, with the number by which OpmerkingTekst finds the line (10 k + j
  // for line j of the category's remark k + 1); regel answers false to
  // stop. A record that the pass meets a second time is a chain that runs
  // in a circle, broken there. Leesfout tells afterwards whether a read
  // failed.
  Breuk VoorElkeRegel(int16_t rubriek, const std::function<bool(int, const std::string&)>& regel);

 private:
  struct Record {
    bool gelezen;
    bool leesfout;  // not read because the file failed
    int16_t rubriek, bijZelfde, volgRegel;
    bool alleenHtml;
    std::string tekst;
    unsigned ronde = 0;  // the last pass that met it
  };
  Record& lees(int16_t nr);

  int16_t code_;
  int16_t eerste_;
  int16_t aantal_ = -1;  // the file's records, counted at the first walk
  int16_t leesfout_ = 0;
  unsigned ronde_ = 0;
  OpmMV77 opm_;
  std::unordered_map<int16_t, Record> records_;
};
