#pragma once
// The rules of the relation file check: the order of the betrothal and the
// marriages, the links between a relation and its partners, the partners'
// ages at the marriage and their difference, and the links to the children.
#include <cstdint>
#include <string>
#include <vector>

#include "repair/ControleRapport.h"

struct RelOpties {
  bool VerwijsPartners = true;
  bool OtrTrouw = true;
  bool Leeftijdsverschil = true;
  bool LeeftijdPartners = true;
  bool VerwijsKinderen = true;
};

class RelRegels : public ControleRegels {
 public:
  explicit RelRegels(const RelOpties& opties) : opties_(opties) {}
  int16_t AantalRecords() override;
  void Controleer(int16_t nr, std::vector<std::string>& bevindingen) override;

 private:
  RelOpties opties_;
};
