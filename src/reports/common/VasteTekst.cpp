/*
 * Reads the padding of fixed texts. Both helpers treat blanks and characters of code 0 as the
 * border, so a VasteTekst that was never assigned counts as blank.
 */
#include "reports/common/VasteTekst.h"

namespace {

// Two characters, a blank and code 0. The explicit length keeps the 0 in the set.
constexpr std::string_view kRand = std::string_view(" \0", 2);

}  // namespace

bool IsBlanco(std::string_view tekst) { return tekst.find_first_not_of(kRand) == std::string_view::npos; }

std::string Getrimd(std::string_view tekst) {
  const size_t begin = tekst.find_first_not_of(kRand);
  if (begin == std::string_view::npos) return {};
  return std::string(tekst.substr(begin, tekst.find_last_not_of(kRand) - begin + 1));
}
