#include "exchange/ExpOpmerking.h"

#include "platform/runtime/Number.h"

std::string VoorElkeOpmRegel(OpmEigenaar& eigenaar, int16_t rubriek,
                             const std::function<bool(int16_t, const std::string&)>& regel) {
  for (int16_t r = 1; r > 0; ++r) {
    const std::string tekst = eigenaar.OpmerkingTekst(rubriek, r, 0);
    if (tekst.empty()) break;
    if (tekst.rfind(">> ", 0) == 0) return tekst;
    if (!regel(r, tekst)) break;
  }
  return {};
}

std::string OpmKettingBreuk(const std::string& wie, const std::string& tekst, int16_t eerste) {
  return wie + " " + tekst + " (opm-reeks start bij opm-record: " + rt::CStr(eerste) + ")";
}
