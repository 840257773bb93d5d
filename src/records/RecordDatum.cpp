/*
 * Converts a stored day-month number and year into a sortable number or a fixed-width date text,
 * with a local helper padding each part with zeros.
 */
#include "records/RecordDatum.h"

#include <cstdlib>

namespace records {

namespace {

// At least `breedte` digits, zeros in front.
std::string cijfers(long getal, size_t breedte) {
  std::string tekst = std::to_string(std::labs(getal));
  if (tekst.size() < breedte) tekst.insert(0, breedte - tekst.size(), '0');
  return getal < 0 ? "-" + tekst : tekst;
}

}  // namespace

int32_t DatumGetal(int16_t dagMaand, int16_t jaar) {
  return (jaar % 10000) * 10000 + (dagMaand % 100) * 100 + dagMaand / 100;
}

std::string Datum10(int16_t dagMaand, int16_t jaar, const std::string& sep, const std::string& leegSep) {
  // The day is rounded down, also below 0, so the month stays 0 to 99: 306 in 1950 gives day 3,
  // month 6 and the text "03-06-1950".
  long dag = dagMaand >= 0 ? dagMaand / 100 : -((-dagMaand + 99) / 100);
  long maand = dagMaand - dag * 100;
  if (dag == 0 && maand == 0 && jaar == 0) return "  " + leegSep + "  " + leegSep + "    ";
  std::string jaartal = cijfers(jaar, 4);
  return cijfers(dag, 2) + sep + cijfers(maand, 2) + sep + jaartal.substr(jaartal.size() - 4);
}

}  // namespace records
