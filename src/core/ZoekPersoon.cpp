#include "core/ZoekPersoon.h"

#include "browse/ZoekPrs.h"
#include "core/Hoofdmodule.h"
#include "records/Vlag.h"

int32_t ZoekPersoon() {
  // The picker exists once; opening it again would reset its page and filter.
  if (forms::isLoaded<ZoekPrs>()) return 0;
  Hoofdmodule& hm = HM();
  hm.PersNr = 0;
  hm.FilterAan = Onwaar;
  hm.FilterVoorNm.clear();
  hm.FilterAchterNm.clear();
  forms::get<ZoekPrs>().Show(forms::vbModal);
  hm.FilterAan = Onwaar;
  return hm.PersNr >= 1 ? hm.PersNr : 0;
}
