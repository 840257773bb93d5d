#pragma once
// "Nummer Stamouder" of the descendant genealogy as text or HTML: after the
// Stamouder has been chosen, the options, the exclusions and the HTML page
// texts when asked for, the build of the tree, the writer and the viewer.
#include "reports/descendants/GenStamouderPrs.h"

class GenTxtPrs : public GenStamouderPrs {
 public:
  GenTxtPrs();

 protected:
  void Keten() override;
};
