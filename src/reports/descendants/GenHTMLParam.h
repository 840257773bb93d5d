#pragma once
// "Genealogie / Parenteel Uitvoeropties voor Internet": the HTML footer
// dialog of the descendant reports (genealogy text, index and chart). Its
// texts go into the descendant options; its flags into section GEN.
#include "reports/common/HtmlVoetParam.h"

class GenHTMLParam : public HtmlVoetParam {
 public:
  GenHTMLParam();

 protected:
  void ToonKop() override;
  void ZetOpties(const HtmlVoetTeksten& teksten) override;
  bool HeeftPWRHome() const override;
};
