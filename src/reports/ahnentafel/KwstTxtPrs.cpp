/*
 * Runs the text ahnentafel's chain of options, HTML footer and build forms against the report
 * path, under its report title.
 */
#include "reports/ahnentafel/KwstTxtPrs.h"

#include "reports/ahnentafel/KwHTMLParam.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstTxtParam.h"

KwstTxtPrs::KwstTxtPrs() : KwstProbandDialoog("KwstTxtPrs", false) {}

void KwstTxtPrs::Keten() {
  RapportKeten<KwstTxtParam, KwHTMLParam, KwstMaakTemp>(KwstRapportPad(), "Kwartierstaat in Tekstvorm");
}
