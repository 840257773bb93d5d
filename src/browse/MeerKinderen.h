#pragma once
// "Toon Kinderen (vervolg)": the second page of a relation's children list,
// children 16 to 29.
#include <cstdint>

#include "browse/KinderenPagina.h"

class MeerKinderen : public KinderenPagina {
 public:
  MeerKinderen() : KinderenPagina("MeerKinderen", false) {}

 protected:
  void ToonKnoppen(int16_t aantal) override;
};
