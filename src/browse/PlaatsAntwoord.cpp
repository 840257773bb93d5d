#include "browse/PlaatsAntwoord.h"

#include <algorithm>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

// A typed number beyond the range must not wrap round into another place:
// it stays beyond every place, and the place list bounds it.
int16_t PlaatsAntwoord(const std::string& CodeTekst) {
  double waarde = rt::Val(rt::Trim(CodeTekst));
  return static_cast<int16_t>(std::clamp(rt::RoundHalfEven(waarde), -32768.0, 32767.0));
}
