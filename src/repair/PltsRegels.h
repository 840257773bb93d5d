#pragma once
// The rules of the place file check: places without a name, places of one
// name (with the same or another province code), and places that no person
// or relation refers to.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "repair/ControleRapport.h"

struct PltsOpties {
  bool DubbelePlaatsen = true;
  bool OngebruiktePlaatsen = true;
};

class PltsRegels : public ControleRegels {
 public:
  explicit PltsRegels(const PltsOpties& opties) : opties_(opties) {}
  int16_t AantalRecords() override;
  void Controleer(int16_t nr, std::vector<std::string>& bevindingen) override;

 private:
  struct Plaats {
    bool gelezen = false;
    std::string naam;
    std::string prov;
  };
  // The whole file is read once: comparing every pair and searching the
  // persons and relations for every place would cost n * n reads.
  void LeesAlles();
  std::string Beschrijving(int16_t nr) const;

  PltsOpties opties_;
  int16_t aantal_ = 0;
  bool gelezen_ = false;
  std::vector<Plaats> plaatsen_;                                   // by place number
  std::unordered_map<std::string, std::vector<int16_t>> metNaam_;  // ascending numbers
  std::vector<bool> gebruikt_;                                     // by place number
};
