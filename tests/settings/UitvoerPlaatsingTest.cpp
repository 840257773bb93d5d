// What the user is told when a run's outputs could not all take their
// places: the failure, and for each file that putting back could not mend
// (its earlier file could not go back, or it was written in place) what it
// holds.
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
  using Holds = files::Placement::NotRestored::Holds;
  const Geval gevallen[] = {
      {"all put back", {}, "Schrijffout: Schijf vol"},
      {"the first holds the new file, its earlier one set aside",
       {{0, Holds::New, "/t/P.TXT.AB12CD.OUD"}},
       "Schrijffout: Schijf vol\rAl vervangen door deze export:\r/t/P.TXT (het eerdere bestand staat in "
       "/t/P.TXT.AB12CD.OUD)"},
      {"a new file that had no earlier one, and one that holds nothing",
       {{0, Holds::New, ""}, {1, Holds::Nothing, "/t/R.TXT.XY34ZW.OUD"}},
       "Schrijffout: Schijf vol\rAl vervangen door deze export:\r/t/P.TXT\r/t/R.TXT ontbreekt: het eerdere bestand "
       "staat in /t/R.TXT.XY34ZW.OUD"},
      {"the others put back, one written in place whole and one broken off while written in place",
       {{1, Holds::Overwritten, ""}, {2, Holds::Unfinished, ""}},
       "Schrijffout: Schijf vol\rAl vervangen door deze export:\r/t/R.TXT (het eerdere bestand is overschreven en "
       "kan niet worden teruggezet)\r/t/O.TXT is onvolledig: het eerdere bestand is al overschreven"},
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
