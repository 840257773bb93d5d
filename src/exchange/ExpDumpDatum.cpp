/*
 * Returns datum10 unchanged if any of its characters is a digit, else the empty text.
 */
#include "exchange/ExpDumpDatum.h"

#include <algorithm>
#include <cctype>

std::string ExpDumpDatum(const std::string& datum10) {
  const bool iets = std::any_of(datum10.begin(), datum10.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  return iets ? datum10 : std::string();
}
