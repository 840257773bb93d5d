#pragma once
// The rules of the person file check: date order, an age over 100 years,
// the parents' ages at the birth, and the links to the parents' relation
// and to the person's own relations.
#include <cstdint>
#include <string>
#include <vector>

#include "repair/ControleRapport.h"

struct PrsOpties {
  bool VerwijsOuders = true;
  bool GebDoop = true;
  bool MaxLeeftijd = true;
  bool LeeftijdOuders = true;
  bool VerwijsRelaties = true;
};

class PrsRegels : public ControleRegels {
 public:
  explicit PrsRegels(const PrsOpties& opties) : opties_(opties) {}
  int16_t AantalRecords() override;
  void Controleer(int16_t nr, std::vector<std::string>& bevindingen) override;

 private:
  PrsOpties opties_;
};
