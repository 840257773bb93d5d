/*
 * Index chain: index options, then the index HTML footer if HTML is chosen, then the build, the
 * index writer and the viewer.
 */
#include "reports/ahnentafel/KwstIdxPrs.h"

#include "reports/ahnentafel/KwidxHTMLParam.h"
#include "reports/ahnentafel/KwstIdxParam.h"
#include "reports/ahnentafel/KwstIdxTemp.h"

KwstIdxPrs::KwstIdxPrs() : KwstProbandDialoog("KwstIdxPrs", true) {}

void KwstIdxPrs::Keten() {
  RapportKeten<KwstIdxParam, KwidxHTMLParam, KwstIdxTemp>(KwstIndexPad(), "Index op Kwartierstaat in Tekstvorm");
}
