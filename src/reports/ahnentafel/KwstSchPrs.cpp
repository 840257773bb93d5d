/*
 * Chart chain: chart options, then KwHTMLParam if HTML is chosen, then the build and the chart
 * writer. The viewer shows the text report's file.
 */
#include "reports/ahnentafel/KwstSchPrs.h"

#include "reports/ahnentafel/KwHTMLParam.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstSchParam.h"
#include "reports/ahnentafel/KwstSchTemp.h"

KwstSchPrs::KwstSchPrs() : KwstProbandDialoog("KwstSchPrs", true) {}

void KwstSchPrs::Keten() {
  RapportKeten<KwstSchParam, KwHTMLParam, KwstSchTemp>(KwstRapportPad(), "Schema Kwartierstaat");
}
