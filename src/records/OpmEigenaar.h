#pragma once
// The remarks of one owner (a person or a relation) as an export asks for
// them: every line of every remark of a category in turn. The owner's chain
// is walked once, at the first question, along the walk every reader of a
// chain takes (OpmWandeling.h), and kept: a category's lines and breaks are
// those that OpmMV77::OpmerkingTekst finds under the same numbers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class OpmEigenaar {
 public:
  // The owner's OpmCode and OpmRecord.
  OpmEigenaar(int16_t opm_code, int16_t opm_record) : code_(opm_code), eerste_(opm_record) {}

  int16_t Eerste() const { return eerste_; }
  // Whether the owner's code names the category: otherwise it has no lines.
  bool Heeft(int16_t rubriek) const;

  // Where a remark of the category, or the chain after its last one, broke
  // off: the text of the break (">> ...", as OpmerkingTekst gives it), the
  // number of the line that was to come, and the record that could not be
  // read when the file failed there (an error of the file, not a record that
  // is not there), 0 otherwise.
  struct Breuk {
    std::string tekst;
    int regel = 0;
    int16_t leesfout = 0;
  };
  // Every line of every remark of the category, HTML-only ones included,
  // in chain order: regel(nummer, tekst) for each, empty lines too, with the
  // number by which OpmerkingTekst finds the line (10 k + j for line j of
  // the category's remark k + 1); regel answers false to stop. breuk(...)
  // for each break met: a broken remark loses its later lines, and the next
  // remark of the category follows; a break of the chain comes last.
  void VoorElkeRegel(int16_t rubriek, const std::function<bool(int, const std::string&)>& regel,
                     const std::function<void(const Breuk&)>& breuk);

 private:
  struct Opmerking {
    int16_t rubriek;
    std::vector<std::string> regels;
    std::optional<Breuk> breuk;  // its number counts from the remark's own first line
  };
  void loop();

  int16_t code_;
  int16_t eerste_;
  bool gelopen_ = false;
  std::vector<Opmerking> opmerkingen_;
  std::optional<Breuk> ketting_;  // where the chain broke, after its last remark
};
