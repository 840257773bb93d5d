#include "browse/PersoonInfo.h"

#include <cstdint>

#include "core/Hoofdmodule.h"
#include "core/InfoTekst.h"

std::string InfoOverPersNr() {
  int16_t nr = HM().PersNr;
  std::string tekst = PersInfoTekst(nr);
  HM().PersNr = nr;
  return tekst;
}
