#include "exchange/ExpOpmerking.h"

#include "exchange/ExpVerslag.h"
#include "platform/runtime/Number.h"

void VoorElkeOpmRegel(OpmEigenaar& eigenaar, int16_t rubriek, ExpVerslag& log,
                      const std::function<std::string(int)>& wie,
                      const std::function<bool(int, const std::string&)>& regel) {
  const OpmEigenaar::Breuk breuk = eigenaar.VoorElkeRegel(rubriek, regel);
  if (breuk.tekst.empty()) return;
  log.Regel(wie(breuk.regel) + " " + breuk.tekst + " (opm-reeks start bij opm-record: " + rt::CStr(eigenaar.Eerste()) +
            ")");
  if (eigenaar.Leesfout() != 0) log.NietGelezen(kLeesfoutOpmerking, eigenaar.Leesfout());
}
