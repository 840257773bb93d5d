#pragma once
// The remark file check "Controleer Opmerkingenbestand"; it has no options.
#include "repair/ControleVenster.h"

class ControleOpm : public ControleVenster {
 public:
  ControleOpm();

 protected:
  std::vector<ControleOptie> Opties() const override;
  std::unique_ptr<ControleRegels> Regels() const override;
};
