#include "reports/common/ZinOpties.h"

#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace zin_detail {
const ZinOpties* inWerking = nullptr;
}  // namespace zin_detail

using zin_detail::inWerking;

ZinOpties KwstZinOpties() {
  const KwstParameters& kp = KP();
  const Hoofdmodule& hm = HM();
  return {hm.HtmlUitvoer != 0, kp.KwOokOpm != 0, hm.KwOokNummers != 0, kp.KwAantalOpm, 1};
}

ZinOptiesVoor::ZinOptiesVoor(const ZinOpties& opties) : opties_(opties), vorige_(inWerking) { inWerking = &opties_; }

ZinOptiesVoor::~ZinOptiesVoor() { inWerking = vorige_; }
