#pragma once
// The footer dialog of the ahnentafel reports: the proband in the header,
// the texts into the ahnentafel options, the flags into section KWST. The
// text and chart, and the index, each show a twin of their own.
#include <string>

#include "reports/common/HtmlVoetParam.h"

class KwstHtmlVoetParam : public HtmlVoetParam {
 protected:
  // trimOpEnter: Enter in the mail-text field trims it at once.
  KwstHtmlVoetParam(std::string naam, std::string titel, bool trimOpEnter);

  void ToonKop() override;
  void ZetOpties(const HtmlVoetTeksten& teksten) override;
  bool HeeftPWRHome() const override;
};
