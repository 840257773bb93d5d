/*
 * HuidigeZinOpties returns the innermost ZinOptiesVoor's copy, or otherwise builds the options
 * from HM() and KP() on each call. ZinOptiesVoor objects nest like a stack, with each destructor
 * restoring the previous one, so they must end in reverse order.
 */
#include "reports/ahnentafel/ZinOpties.h"

#include "base/Hoofdmodule.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace {

const ZinOpties*& inWerking() {
  static const ZinOpties* opties = nullptr;
  return opties;
}

}  // namespace

ZinOpties HuidigeZinOpties() {
  if (const ZinOpties* eigen = inWerking()) return *eigen;
  const KwstParameters& kp = KP();
  return {HM().HtmlUitvoer != 0, kp.KwOokOpm != 0, HM().KwOokNummers != 0, kp.KwAantalOpm, 1};
}

ZinOptiesVoor::ZinOptiesVoor(const ZinOpties& opties) : opties_(opties), vorige_(inWerking()) {
  inWerking() = &opties_;
}

ZinOptiesVoor::~ZinOptiesVoor() { inWerking() = vorige_; }
