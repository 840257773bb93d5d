#pragma once
// The descendant index: options, exclusions, HTML footer, build, the index
// writer and viewer.
#include "reports/descendants/GenStamouderPrs.h"

class GenIdxPrs : public GenStamouderPrs {
 public:
  GenIdxPrs();

 protected:
  void Keten() override;
};
