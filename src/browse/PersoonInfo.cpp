/*
 * Builds PersNr's information text, then puts the person's number back.
 */
#include "browse/PersoonInfo.h"

#include <cstdint>

#include "base/Hoofdmodule.h"
#include "text/PersoonTekst.h"

std::string InfoOverPersNr() {
  int16_t nr = HM().PersNr;
  std::string tekst = PersInfoTekst(nr);
  HM().PersNr = nr;
  return tekst;
}
