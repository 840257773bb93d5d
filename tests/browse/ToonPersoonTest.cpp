// The person view over the small test set: partners by sex, the new-
// relation slot of a person of unknown sex, and the person its actions
// work on when a routine has left another number in PersNr.
#include <gtest/gtest.h>

#include "browse/ToonOpm.h"
#include "browse/ToonPersoon.h"
#include "entry/WijzigOpm.h"
#include "entry/WijzigPersoon.h"
#include "platform/headless/Steps.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;

class ToonPersoonTest : public testsupport::ProefSetTest {
 protected:
  ToonPersoon& toon(int16_t nr) {
    HM().PersNr = nr;
    return forms::get<ToonPersoon>();
  }
};

TEST_F(ToonPersoonTest, AWomansPartnerIsTheManOfHerRelation) {
  ToonPersoon& view = toon(5);
  EXPECT_EQ(view.RelNrP(1).Caption(), "5");
  EXPECT_EQ(view.RecordNrP(1).Caption(), "9");
  EXPECT_EQ(view.VoorNmP(1).Caption(), "Hendrik");
  EXPECT_EQ(view.RelNrP(2).Caption(), "<+>");
  EXPECT_TRUE(view.RelNrP(2).Visible());
  EXPECT_FALSE(view.HuwVolg.Visible());
  EXPECT_EQ(HM().PersNr, 5);
}

TEST_F(ToonPersoonTest, APersonOfUnknownSexGetsNoNewRelationSlot) {
  ToonPersoon& view = toon(23);
  EXPECT_EQ(view.Geslacht.Caption(), "O");
  EXPECT_EQ(view.RelNrP(1).Caption(), "<+>");
  EXPECT_FALSE(view.RelNrP(1).Visible());
  EXPECT_FALSE(view.PartnerLabel(1).Enabled());
  EXPECT_TRUE(view.PartnerLabel(1).Visible());
}

// Relations 3 to 5 of a person whose continuation record cannot be read
// count as empty.
TEST_F(ToonPersoonTest, AnUnreadableContinuationRecordLeavesTwoRelations) {
  HM().PersNr = proef::VoegPersoonToe(
      {{"Voornaam", "Bram"}, {"Geslacht", "M"}, {"Relatie1", "2"}, {"Relatie2", "3"}, {"Relatie3", "-30"}});
  backend.AnswerMessage(forms::vbOK);
  ToonPersoon& view = forms::get<ToonPersoon>();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Leesfout bij persoonsrecord  30");
  EXPECT_EQ(backend.Messages()[0].style, 16);
  EXPECT_EQ(view.RelNrP(2).Caption(), "3");
  EXPECT_EQ(view.VoorNmP(1).Caption(), "Maria");
  EXPECT_EQ(view.RecordNrP(2).Caption(), "7");
  EXPECT_EQ(view.RelNrP(3).Caption(), "<+>");
  EXPECT_TRUE(view.HuwVolg.Visible());
}

// The routines behind the view's buttons use PersNr as a working number;
// Wijzig must still edit the person the view shows.
TEST_F(ToonPersoonTest, ItsActionsWorkOnThePersonItShows) {
  ToonPersoon& view = toon(8);
  HM().PersNr = 9;
  backend.Queue(
      {Check("edits the person shown", [] { EXPECT_EQ(forms::get<WijzigPersoon>().RecordNr.Caption(), "8"); }),
       Click("BackButton")});
  view.WijzigButton.Press();
  EXPECT_EQ(HM().PersNr, 8);
  EXPECT_EQ(view.VoorNm.Caption(), "Anna");
}

// The remark window open at that step shows the profession in its heading.
template <class Venster>
Step beroepInKop(const char* venster) {
  return Check(venster, [] {
    ASSERT_TRUE(forms::isLoaded<Venster>());
    EXPECT_EQ(forms::get<Venster>().VeldWaarde.Caption(), "Apotheker & wethouder");
  });
}

// Data with "&" is text: the view shows the names and the profession as
// they are, hands the profession on as it is to the remark windows'
// heading, and takes no access key from them, so Alt+W presses the
// window's own "&Wijzig" also past first names with "&W" before it in the
// tab order.
TEST_F(ToonPersoonTest, AnAmpersandInTheDataIsTextAndNoAccessKey) {
  const int16_t nr = proef::VoegPersoonToe({{"Voornaam", "Jan&Willem"},
                                            {"Achternaam", "Jansen & Zn"},
                                            {"Geslacht", "M"},
                                            {"Beroep", "Apotheker & wethouder"}});
  ToonPersoon& view = toon(nr);
  for (auto [label, tekst] : {std::pair{&view.VoorNm, "Jan&Willem"},
                              {&view.AchterNm, "Jansen & Zn"},
                              {&view.BeroepTekst, "Apotheker & wethouder"}}) {
    EXPECT_EQ(label->Caption(), tekst);
    EXPECT_EQ(label->AccessKey(), 0) << tekst;
  }
  backend.Queue({Key('W', forms::vbAltMask),
                 Check("the edit window",
                       [nr] {
                         ASSERT_TRUE(forms::isLoaded<WijzigPersoon>());
                         EXPECT_EQ(forms::get<WijzigPersoon>().RecordNr.Caption(), std::to_string(nr));
                       }),
                 Click("BackButton"), Key('O', forms::vbAltMask), Click("BeroepOpm"),
                 beroepInKop<WijzigOpm>("the remark editor"), Key(forms::vbKeyEscape),
                 beroepInKop<ToonOpm>("the remark view"), Click("BackButton"), Click("BackButton"),
                 Key(forms::vbKeyEscape)});
  view.Show(forms::vbModal);
  EXPECT_FALSE(forms::isLoaded<ToonPersoon>());
}

}  // namespace
