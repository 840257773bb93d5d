#include "settings/UitvoerPlaatsing.h"

std::string PlaatsingMelding(const files::Placement& plaatsing, const std::vector<std::string>& doelen,
                             const std::string& kop) {
  std::string melding = kop;
  std::string ontbreekt;
  bool vervangen = false;
  for (const files::Placement::NotRestored& doel : plaatsing.notRestored) {
    const std::string& naam = doelen[doel.target];
    if (!doel.holdsNew) {
      ontbreekt += "\r" + naam + " ontbreekt: het eerdere bestand staat in " + doel.earlier;
      continue;
    }
    if (!vervangen) melding += "\rAl vervangen door deze export:";
    vervangen = true;
    melding += "\r" + naam;
    if (!doel.earlier.empty()) melding += " (het eerdere bestand staat in " + doel.earlier + ")";
  }
  return melding + ontbreekt + NietVerwijderd(plaatsing.leftBehind);
}

std::string NietVerwijderd(const std::vector<std::string>& namen) {
  std::string regels;
  for (const std::string& naam : namen) regels += "\rKan " + naam + " niet verwijderen";
  return regels;
}
