/*
 * Registers the province prompt and ZoekPersoon as callbacks that the lower services show.
 */
#include "browse/KoppelVensters.h"

#include "browse/VraagProv.h"
#include "browse/ZoekPersoon.h"
#include "fields/PersoonKiezer.h"
#include "records/VraagProvincie.h"

void KoppelVensters() {
  ZetVraagProvincie([] { forms::get<VraagProv>().Show(forms::vbModal); });
  ZetPersoonKiezer(&ZoekPersoon);
}
