#include "exchange/ExpOpmerking.h"

#include "exchange/ExpVerslag.h"
#include "platform/runtime/Number.h"

// Passes each remark line to the caller's callback. Each break becomes one log line naming the
// owner's first remark record, plus a NietGelezen entry when breuk.leesfout is not 0.
void VoorElkeOpmRegel(OpmEigenaar& eigenaar, int16_t rubriek, ExpVerslag& log,
                      const std::function<std::string(int)>& wie,
                      const std::function<bool(int, const std::string&)>& regel) {
  eigenaar.VoorElkeRegel(rubriek, regel, [&](const OpmEigenaar::Breuk& breuk) {
    log.Regel(wie(breuk.regel) + " " + breuk.tekst +
              " (opm-reeks start bij opm-record: " + rt::CStr(eigenaar.Eerste()) + ")");
    if (breuk.leesfout != 0) log.NietGelezen(kLeesfoutOpmerking, breuk.leesfout);
  });
}
