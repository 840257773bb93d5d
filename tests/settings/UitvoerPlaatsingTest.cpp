// What the user is told when a run's outputs could not all take their
// places: the failure, and when putting back failed too, which file holds
// what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/UitvoerPlaatsing.h"

namespace {

TEST(UitvoerPlaatsing, TheMessageNamesWhatHoldsWhich) {
  const std::vector<std::string> doelen = {"/t/P.TXT", "/t/R.TXT", "/t/O.TXT"};
  struct Geval {
    const char* wat;
    std::vector<files::Placement::NotRestored> nietTerug;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"all put back", {}, "Schrijffout: Schijf vol"},
      {"the first holds the new file, its earlier one set aside",
       {{0, true, "/t/P.TXT.AB12CD.OUD"}},
       "Schrijffout: Schijf vol\rAl vervangen door deze export:\r/t/P.TXT (het eerdere bestand staat in "
       "/t/P.TXT.AB12CD.OUD)"},
      {"a new file that had no earlier one, and one that holds nothing",
       {{0, true, ""}, {1, false, "/t/R.TXT.XY34ZW.OUD"}},
       "Schrijffout: Schijf vol\rAl vervangen door deze export:\r/t/P.TXT\r/t/R.TXT ontbreekt: het eerdere bestand "
       "staat in /t/R.TXT.XY34ZW.OUD"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    files::Placement plaatsing;
    plaatsing.error = files::MakeError(files::kDiskFull);
    plaatsing.failed = 2;
    plaatsing.notRestored = g.nietTerug;
    EXPECT_EQ(PlaatsingMelding(plaatsing, doelen, "Schrijffout: " + plaatsing.error.description), g.melding);
  }
}

}  // namespace
