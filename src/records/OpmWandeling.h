#pragma once
// The walk that finds line n of an owner's remarks of one category: along
// the owner's remarks (their first lines, linked through BijZelfde) to the
// remark of that category that holds the line (lines 1 to 10 are the first
// such remark, 11 to 20 the second, and so on), then along its lines
// (VolgRegel). The remark class walks on the file; the export's store of an
// owner's remarks walks on the records it has read, with the same steps.
#include <cstdint>
#include <optional>
#include <string>

#include "records/Vlag.h"

namespace records {

enum class Uitkomst { Gevonden, Geen, KettingEinde, RegelAfwezig, Verkeerd, Onleesbaar };

struct Wandeling {
  Uitkomst uitkomst;
  int16_t nr;      // the line found, or the record where the chain broke
  int16_t vorige;  // the record visited just before
};

// What a walk takes of a remark record.
struct Schakel {
  int16_t rubriek;
  int16_t bijZelfde;
  int16_t volgRegel;
  bool alleenHtml;
};

// The walk from opm_record in a file of `aantal` records (at least 1);
// lees(nr) answers the record's links, or nothing when it cannot be read.
template <class Lees>
Wandeling Wandel(int16_t aantal, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel, int16_t voor_html,
                 Lees&& lees) {
  int16_t nr = opm_record;
  int16_t vorige = 0;
  int regel = 1;
  int gezocht = wil_regel;
  int16_t rubriek = 0;
  int16_t volgendeOpmerking = 0;
  int stappen = 0;
  for (;;) {
    if (nr == 0) return {Uitkomst::KettingEinde, 0, vorige};
    if (nr < 2 || nr > aantal || ++stappen > aantal) return {Uitkomst::Verkeerd, nr, vorige};
    const std::optional<Schakel> schakel = lees(nr);
    if (!schakel) return {Uitkomst::Onleesbaar, nr, vorige};
    if (regel == 1) {
      rubriek = schakel->rubriek;
      volgendeOpmerking = schakel->bijZelfde;
    }
    bool overslaan = rubriek != wil_rubriek || (voor_html == Waar && schakel->alleenHtml);
    if (!overslaan && gezocht > 10) {
      // A remark of the wanted category, but a later one is wanted.
      gezocht -= 10;
      overslaan = true;
    }
    if (overslaan) {
      vorige = nr;
      nr = volgendeOpmerking;
      regel = 1;
      continue;
    }
    if (gezocht == regel) return {Uitkomst::Gevonden, nr, vorige};
    vorige = nr;
    if (schakel->volgRegel == 0 || regel >= 10) return {Uitkomst::RegelAfwezig, 0, vorige};
    ++regel;
    nr = schakel->volgRegel;
  }
}

// Whether the owner's code holds the category: the chain is not walked
// when it does not.
bool HeeftRubriek(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek);

// OpmerkingTekst's answer for a walk: the line's text when it was found,
// the text of a broken chain, or the empty text.
std::string WandelTekst(const Wandeling& w, const std::string& gevonden);

}  // namespace records
