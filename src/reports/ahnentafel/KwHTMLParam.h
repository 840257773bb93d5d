#pragma once
// The footer dialog of the ahnentafel text and chart.
#include "reports/ahnentafel/KwstHtmlVoetParam.h"

class KwHTMLParam : public KwstHtmlVoetParam {
 public:
  KwHTMLParam();
};
