#pragma once
// The rule of the remark file check: every line of a remark must be
// reachable from the person or relation it names, along that owner's own
// chain of remarks of its category.
#include <cstdint>
#include <string>
#include <vector>

#include "repair/ControleRapport.h"

class OpmRegels : public ControleRegels {
 public:
  int16_t AantalRecords() override;
  void Controleer(int16_t nr, std::vector<std::string>& bevindingen) override;
};

// True when remark record r, of category c, is a line of the remarks of
// owner b (a person for soort "P", a relation for "R").
bool ControleerOpmVerwijzing(char soort, int16_t b, int16_t c, int16_t r);
