#pragma once
// The footer dialog of the ahnentafel index.
#include "reports/ahnentafel/KwstHtmlVoetParam.h"

class KwidxHTMLParam : public KwstHtmlVoetParam {
 public:
  KwidxHTMLParam();
};
