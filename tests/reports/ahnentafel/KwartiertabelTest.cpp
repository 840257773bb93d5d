// The breadth-first build of the ahnentafel table.
#include <gtest/gtest.h>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/headless/Steps.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstBereken.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace {

// Runs BouwKwartierstaat without a progress display; maximum records whether the slot limit was
// reached.
class Bouw : public kwfam::KwstTest {
 protected:
  bool bouw() {
    Voortgang stil;
    return BouwKwartierstaat(stil, maximum);
  }
  bool maximum = false;
};

TEST_F(Bouw, AProbandWithoutParentsFillsOneSlot) {
  const int16_t p = fam.Persoon("Ali", "Baba", "M");
  standaardOpties(p);
  ASSERT_TRUE(bouw());
  EXPECT_EQ(KT().AantalKwartieren, 1);
  EXPECT_EQ(KT().KwGen[0], 0);
  // PersNr is left at the last record read, which here is the proband.
  EXPECT_EQ(HM().PersNr, p);
}

TEST_F(Bouw, TheLastGenerationWantedIsNotRead) {
  const int16_t kind = fam.Persoon("Kind", "Aa", "V");
  const int16_t vader = fam.Persoon("Vader", "Aa", "M");
  const int16_t opa = fam.Persoon("Opa", "Aa", "M");
  fam.Relatie(vader, 0, {}, {kind});
  fam.Relatie(opa, 0, {}, {vader});
  standaardOpties(kind);
  // With KwMaxGen 1 the proband's own generation is the last one wanted, so the table stops at
  // slot 0; a female proband carries kMoederBit there.
  KP().KwMaxGen = 1;
  ASSERT_TRUE(bouw());
  EXPECT_EQ(KT().AantalKwartieren, 1);
  EXPECT_EQ(KT().KwGen[0], kMoederBit);
  EXPECT_EQ(HM().PersNr, 0) << "nobody was read";
  // Proband number 4 is generation 3: generation 4 holds the parents only.
  KP().KwNrProband = "4";
  // KwstGeneratie of "4" is 3, so a maximum of 4 adds one generation: the father alone, since no
  // mother is recorded.
  KP().KwMaxGen = 4;
  ASSERT_TRUE(bouw());
  EXPECT_EQ(KT().AantalKwartieren, 2);
}

TEST_F(Bouw, AMotherAloneAndAProbandOfUnknownSex) {
  const int16_t kind = fam.Persoon("Kind", "Aa", "");
  const int16_t moeder = fam.Persoon("Moeder", "Aa", "V");
  fam.Relatie(0, moeder, {}, {kind});
  standaardOpties(kind);
  ASSERT_TRUE(bouw());
  const Kwartiertabel& kt = KT();
  EXPECT_EQ(kt.AantalKwartieren, 2);
  // A proband whose sex is empty gets the mother bit as well.
  EXPECT_EQ(kt.KwGen[0], kMoederBit);
  EXPECT_EQ(kt.KwPers[1], moeder);
  EXPECT_EQ(kt.KwKind[1], 1);
  EXPECT_EQ(kt.KwGen[1], 1 | kMoederBit);
  // The mother sits in slot 1, yet her number is 2*1 + 1 = 3, because numbers follow the KwKind
  // chain and the mother bit rather than the slot index.
  EXPECT_EQ(KwartierNrVanSlot(1), "3");
}

TEST_F(Bouw, AnUnreadableAncestorStopsTheBuild) {
  const int16_t kind = fam.Persoon("Kind", "Aa", "M");
  fam.Relatie(500, 0, {}, {kind});
  standaardOpties(kind);
  KT().AantalKwartieren = 7;
  EXPECT_FALSE(bouw());
  EXPECT_EQ(HM().PersNr, -1);
  // The count preset to 7 survives, so this failed build does not write AantalKwartieren.
  EXPECT_EQ(KT().AantalKwartieren, 7) << "kept from the build before";
}

// A couple recorded as their own parents: with repeats followed each
// generation doubles in references until the slot limit.
TEST_F(Bouw, TheSlotLimitKeepsTheTable) {
  const int16_t adam = fam.Persoon("Adam", "Eerst", "M");
  const int16_t eva = fam.Persoon("Eva", "Eerst", "V");
  fam.Relatie(adam, eva, {}, {adam, eva});
  standaardOpties(adam);
  KP().KwVolgHerh = -1;
  ASSERT_TRUE(bouw());
  EXPECT_TRUE(maximum);
  const Kwartiertabel& kt = KT();
  EXPECT_EQ(kt.AantalKwartieren, kMaxKwartieren);
  EXPECT_EQ(kt.KwPers[1], adam) << "the proband is entered again as his own father";
  // Later appearances hold negative values, -1 in a father's slot and -2 in a mother's, told apart
  // by kMoederBit in KwGen.
  EXPECT_EQ(kt.KwPers[3], -1);
  EXPECT_EQ(kt.KwPers[kMaxKwartieren - 1], kt.KwGen[kMaxKwartieren - 1] & kMoederBit ? -2 : -1);
}

class BouwVenster : public kwfam::KwstTest {};

TEST_F(BouwVenster, TheSlotLimitIsReportedAndTheWindowClosesItself) {
  const int16_t adam = fam.Persoon("Adam", "Eerst", "M");
  const int16_t eva = fam.Persoon("Eva", "Eerst", "V");
  fam.Relatie(adam, eva, {}, {adam, eva});
  standaardOpties(adam);
  KP().KwVolgHerh = -1;
  // The queued OK answers the limit message; the window then unloads itself, and PersNr stays
  // valid because the build succeeded.
  backend.Queue({headless::Answer(forms::vbOK)});
  forms::get<KwstBereken>().Show(forms::vbModal);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Maximum aantal kwartieren (10000) bereikt...");
  EXPECT_EQ(backend.Messages()[0].style, forms::vbExclamation);
  EXPECT_FALSE(forms::isLoaded<KwstBereken>());
  EXPECT_NE(HM().PersNr, -1);
}

// Escape while the build runs asks whether to stop: No goes on as if
// nothing happened, Yes stops and leaves the window open until OK.
TEST_F(BouwVenster, EscapeAsksWhetherToStop) {
  const int16_t adam = fam.Persoon("Adam", "Eerst", "M");
  const int16_t eva = fam.Persoon("Eva", "Eerst", "V");
  fam.Relatie(adam, eva, {}, {adam, eva});
  standaardOpties(adam);
  KP().KwVolgHerh = -1;
  // Escape is pressed at the third DoEvents; the No answer lets the build run on to the slot
  // limit, whose message takes the queued OK, which gives two messages.
  backend.Queue({headless::AtDoEvents(3, headless::Key(forms::vbKeyEscape)), headless::Answer(forms::vbNo),
                 headless::Answer(forms::vbOK)});
  forms::get<KwstBereken>().Show(forms::vbModal);
  ASSERT_EQ(backend.Messages().size(), 2u);
  EXPECT_EQ(backend.Messages()[0].text, "Opbouw Afbreken ?");
  EXPECT_EQ(backend.Messages()[0].style, forms::vbYesNo + forms::vbQuestion);
  EXPECT_EQ(KT().AantalKwartieren, kMaxKwartieren);
  EXPECT_NE(HM().PersNr, -1);

  // Clears the recorded messages; presetting the count to 5 shows whether the stopped build leaves
  // the table count alone.
  backend.ClearRecords();
  KT().AantalKwartieren = 5;
  backend.Queue({headless::AtDoEvents(3, headless::Key(forms::vbKeyEscape)), headless::Answer(forms::vbYes),
                 headless::Click("OKButton")});
  forms::get<KwstBereken>().Show(forms::vbModal);
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(KT().AantalKwartieren, 5);
  EXPECT_FALSE(forms::isLoaded<KwstBereken>());
}

}  // namespace
