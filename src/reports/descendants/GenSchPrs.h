#pragma once
// The descendant chart: options, exclusions, HTML footer, build, layout,
// writer and viewer.
#include "reports/descendants/GenStamouderPrs.h"

class GenSchPrs : public GenStamouderPrs {
 public:
  GenSchPrs();

 protected:
  void Keten() override;
};
