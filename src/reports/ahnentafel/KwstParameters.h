#pragma once
// The options of the ahnentafel reports: filled by the proband and options
// dialogs, read by the build and the writers. Nothing resets them between
// reports, so a field keeps the value of the last dialog that set it. The
// HTML flag and the numbers flag live in the shared module, because the
// person information texts obey them too.
#include <cstdint>
#include <string>

#include "reports/common/HtmlKader.h"
#include "reports/common/VasteTekst.h"
#include "reports/common/ZinOpties.h"

struct KwstParameters {
  int16_t ProbandNr = 0;
  // Kwartier numbers of any length (digits, possibly with blanks around).
  std::string KwNrProband;
  std::string KwVanafKwartier;
  int16_t KwHuidigeGen = 0;
  int16_t KwMaxGen = 0;
  int16_t KwBreedteGen = 0;
  int16_t KwSoortUitv = 0;  // brothers and sisters: 1 none, 2 the proband's, 3 every ancestor's
  int16_t KwAantalOpm = 0;
  int16_t KwVolgHerh = 0;
  int16_t KwOokOpm = 0;
  int16_t KwOokJaren = 0;
  int16_t KwUitlijnen = 0;
  VasteTekst<3> KwBladLayout;
  VasteTekst<81> KwMaakTekst;
  VasteTekst<81> KwTitelTekst;
  VasteTekst<81> KwEmailAdres;
  VasteTekst<81> KwEmailTekst;
  VasteTekst<81> KwCopyrightTekst;
  VasteTekst<81> KwHomePageURL;
  VasteTekst<81> KwURLTekstTekst;
  VasteTekst<81> KwURLLabelTekst;
  VasteTekst<81> KwPWRHomeURL;
  VasteTekst<81> KwPWRHomeTekst;
  VasteTekst<81> KwInleiding1;
  VasteTekst<81> KwInleiding2;
  VasteTekst<81> KwInleiding3;
  VasteTekst<81> KwHTMLfile;
};

inline KwstParameters& KP() {
  static KwstParameters parameters;
  return parameters;
}

// The page frame texts of the ahnentafel reports, for the main person's
// names.
HtmlKaderTeksten KwstKaderTeksten(const std::string& voornaam, const std::string& achternaam);

// The ahnentafel's options for the shared phrases, as they stand in its
// parameters and settings.
ZinOpties KwstZinOpties();
