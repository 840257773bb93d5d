// The children list's changes over the small test set, where the record
// files hold what a user cannot easily make: a full relation, and a child
// listed by a relation while its own link names other parents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browse/ToonKinderen.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSetFixture.h"
#include "tables/TabelSchrijven.h"

namespace {

using namespace headless;
using testsupport::Melding;

class KinderenTest : public testsupport::ProefSetTest {
 protected:
  static std::vector<int16_t> kinderen(int16_t relatie) {
    Kindtab tab{};
    const int16_t aantal = RelatieMV77().VulKindtab(relatie, tab);
    return {tab.begin() + 1, tab.begin() + 1 + aantal};
  }

  static void zetKinderen(int16_t relatie, const std::vector<int16_t>& nummers) {
    Kindtab tab{};
    std::copy(nummers.begin(), nummers.end(), tab.begin() + 1);
    ASSERT_TRUE(SchrijfKindtab(relatie, tab));
  }

  ToonKinderen& pagina(int16_t relatie) {
    HM().RelNr = relatie;
    return forms::get<ToonKinderen>();
  }
};

// A full relation refuses the child before it leaves its parents: it is
// never left in no children table.
TEST_F(KinderenTest, AFullRelationLeavesTheChildWithItsParents) {
  std::vector<int16_t> vol;
  for (int16_t i = 0; i < 29; ++i) vol.push_back(static_cast<int16_t>(100 + i));
  zetKinderen(2, vol);
  ToonKinderen& p = pagina(2);
  EXPECT_FALSE(p.ErbijButton.Enabled());
  p.ErbijButton.SetEnabled(true);  // as if the count had been read before the relation filled up
  backend.Queue({Type("RecordNr", "8"), Click("OKButton")});
  backend.AnswerMessage(forms::vbYes);
  backend.AnswerMessage(forms::vbOK);
  p.ErbijButton.Press();
  EXPECT_EQ(HM().RelNr, 2);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Dit kind heeft al andere ouders.\r\nDe verbinding met die ouders verbreken ?", 52},
                                  {"Er zijn al 29 kinderen bij de nieuwe ouders", 48}}));
  EXPECT_EQ(kinderen(3), (std::vector<int16_t>{8}));
  EXPECT_EQ(kinderen(2), vol);
  PersoonMV77 kind;
  ASSERT_TRUE(kind.Lees(8));
  EXPECT_EQ(kind.RelNrOuders(), 3);
}

// A child that a relation lists by mistake while its own link names its
// real parents loses only the mistaken listing.
TEST_F(KinderenTest, RemovingKeepsALinkToOtherParents) {
  zetKinderen(2, {2, 6, 8});
  ToonKinderen& p = pagina(2);
  backend.Queue({Type("RecordNr", "8"), Click("OKButton")});
  p.ErafButton.Press();
  EXPECT_EQ(kinderen(2), (std::vector<int16_t>{2, 6}));
  PersoonMV77 kind;
  ASSERT_TRUE(kind.Lees(8));
  EXPECT_EQ(kind.RelNrOuders(), 3);

  backend.Queue({Type("RecordNr", "6"), Click("OKButton")});
  p.ErafButton.Press();
  ASSERT_TRUE(kind.Lees(6));
  EXPECT_EQ(kind.RelNrOuders(), 0);
  EXPECT_EQ(p.NaarKind(0).Caption(), "2");
  EXPECT_FALSE(p.NaarKind(1).Visible());
}

TEST_F(KinderenTest, APartnerIsNotTakenAsAChildOfTheRelation) {
  ToonKinderen& p = pagina(2);
  ASSERT_EQ(p.RecordNrMan.Caption(), "3");
  backend.Queue({Type("RecordNr", "3"), Click("OKButton")});
  backend.AnswerMessage(forms::vbOK);
  p.ErbijButton.Press();
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{{"Een partner in deze relatie kan niet ook kind in deze relatie zijn", 48}}));
  EXPECT_EQ(kinderen(2), (std::vector<int16_t>{2, 6, 11, 15}));
}

// Ordering children that could not all be read (the continuation record
// of a relation with sixteen) would write back only the fourteen read and
// cut off the others: the ordering stops and writes nothing.
TEST_F(KinderenTest, ChildrenThatCouldNotAllBeReadAreNotOrdered) {
  zetKinderen(2, {18, 17, 16, 15, 14, 13, 12, 11, 9, 8, 7, 6, 5, 4, 3, 2});
  const std::string voor = dir.read("PROEF.RLT");
  ToonKinderen& p = pagina(2);
  backend.AnswerMessage(forms::vbYes);
  backend.AnswerMessage(forms::vbOK);
  backend.AnswerMessage(forms::vbOK);
  // The relation is read, then again for its children, then its
  // continuation record.
  files::faults::FailNth(files::faults::Op::Read, 3, files::kDeviceIoError);
  p.KindVolg.Press();
  files::faults::Clear();
  const std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 3u);
  EXPECT_EQ(getoond[2], (Melding{"Het sorteren is mislukt.", 48}));
  EXPECT_EQ(dir.read("PROEF.RLT"), voor);
}

}  // namespace
