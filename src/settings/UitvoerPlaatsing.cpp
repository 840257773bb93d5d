/*
 * Turns a placement result into one message, each line begun by a carriage return: the caller's
 * heading, then under one heading line the targets this export already replaced, then the missing
 * or unfinished targets, then the files not removed.
 */
#include "settings/UitvoerPlaatsing.h"

std::string PlaatsingMelding(const files::Placement& plaatsing, const std::vector<std::string>& doelen,
                             const std::string& kop) {
  using Holds = files::Placement::NotRestored::Holds;
  std::string melding = kop;
  std::string anders;
  bool vervangen = false;
  for (const files::Placement::NotRestored& doel : plaatsing.notRestored) {
    // doelen is indexed by each target number, so it needs an entry for every target the placement
    // names.
    const std::string& naam = doelen[doel.target];
    switch (doel.holds) {
      // Missing and unfinished targets collect in anders, which is appended only after every
      // replaced target.
      case Holds::Nothing: anders += "\r" + naam + " ontbreekt: het eerdere bestand staat in " + doel.earlier; continue;
      case Holds::Unfinished:
        anders += "\r" + naam + " is onvolledig: het eerdere bestand is al overschreven";
        continue;
      case Holds::New:
      case Holds::Overwritten: break;
    }
    if (!vervangen) melding += "\rAl vervangen door deze export:";
    vervangen = true;
    melding += "\r" + naam;
    if (doel.holds == Holds::Overwritten) {
      melding += " (het eerdere bestand is overschreven en kan niet worden teruggezet)";
    } else if (!doel.earlier.empty()) {
      melding += " (het eerdere bestand staat in " + doel.earlier + ")";
    }
  }
  return melding + anders + NietVerwijderd(plaatsing.leftBehind);
}

std::string NietVerwijderd(const std::vector<std::string>& namen) {
  std::string regels;
  for (const std::string& naam : namen) regels += "\rKan " + naam + " niet verwijderen";
  return regels;
}
