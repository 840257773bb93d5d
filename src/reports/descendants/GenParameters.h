#pragma once
// The options of the descendant reports (genealogy text, index, chart):
// filled by their start, options, exclusion and HTML dialogs, read by the
// tree build and the writers. The reports share them and nothing resets
// them, so an option that one dialog does not offer keeps the value the
// last dialog gave it.
#include <array>
#include <cstdint>

#include "reports/common/VasteTekst.h"

struct GenParameters {
  int16_t StamouderNr = 0;

  // The tree build.
  int16_t GenVolgZonen = 0;     // sons' rule 1 to 5
  int16_t GenVolgDochters = 0;  // daughters' rule 1 to 6
  int16_t GenGrensLeeftijd = 0;
  int16_t GenMaxGen = 0;  // after a completed build: the deepest generation reached
  int16_t GenUitsluiten = 0;
  std::array<int16_t, 15> GenRecordNrVolgNiet{};  // excluded persons; 0 an empty entry
  int16_t GenVolgHerh = 0;

  // The genealogy text and the index.
  int16_t GenOokOpm = 0;
  int16_t GenOokNummers = 0;
  int16_t GenVerwijzing = 0;
  int16_t GenPerGeneratie = 0;
  int16_t GenHtmlUitvoer = 0;
  VasteTekst<81> GenHTMLfile;

  // The chart.
  int16_t GenVertikaal = 0;
  int16_t GenCentreren = 0;
  int16_t GenVoorNamen = 0;  // 0 none, 1 the first only, 2 initials, 3 all
  int16_t GenPosVNamen = 0;
  int16_t GenPosANamen = 0;
  int16_t GenPartners = 0;    // 0 none, 1 below each other, 2 beside each other
  int16_t GenToonDatums = 0;  // 0 none, 1 years, 2 full dates
  int16_t GenOokPrsNrs = 0;
  int16_t GenOokVolgNrs = 0;
  int16_t GenOokRelNrs = 0;

  // Page texts.
  VasteTekst<81> GenTitelTekst;
  VasteTekst<81> GenInleiding1;
  VasteTekst<81> GenInleiding2;
  VasteTekst<81> GenInleiding3;
  VasteTekst<81> GenCopyrightTekst;
  VasteTekst<81> GenMaakTekst;
  VasteTekst<81> GenEmailAdres;
  VasteTekst<81> GenEmailTekst;
  VasteTekst<81> GenHomePageURL;
  VasteTekst<81> GenURLLabelTekst;
  VasteTekst<81> GenURLTekstTekst;
  // The association link has no dialog: it stays as never assigned.
  VasteTekst<81> GenPWRHomeURL;
  VasteTekst<81> GenPWRHomeTekst;
};

GenParameters& GP();
