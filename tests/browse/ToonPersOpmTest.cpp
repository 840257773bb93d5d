// The remark overview of a person: the first line of each field's remark,
// and the field each button hands to the remark view, with the value the
// person view shows for it.
#include <gtest/gtest.h>

#include <string>

#include "base/Hoofdmodule.h"
#include "browse/ToonPersOpm.h"
#include "browse/ToonPersoon.h"
#include "entry/WijzigOpm.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;

constexpr int16_t kPersoon = 8;

class ToonPersOpmTest : public testsupport::ProefSetTest {
 protected:
  static void schrijfPagina(int16_t code, const std::string& tekst) {
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(kPersoon));
    OpmTekstRegels regels{tekst, "tweede regel"};
    OpmRegelRecords records{};
    HM().PersNr = kPersoon;
    OpmMV77().SchrijfOpmerking(regels, records, 0, kPersoon, 0, p.OpmRecord(), 23, code);
  }
};

TEST_F(ToonPersOpmTest, ShowsTheFirstLineOfEachFieldAndHandsTheFieldOn) {
  // Two dates the view shows apart.
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(kPersoon));
  p.Zet("DoopDatum", "01-02-1900");
  p.Zet("OvlDatum", "03-04-1950");
  HM().PersNr = kPersoon;
  ASSERT_TRUE(p.Schrijf());
  schrijfPagina(8, "geboren om middernacht");
  schrijfPagina(8, "volgens de doopakte");
  schrijfPagina(2048, "bakker");
  HM().PersNr = kPersoon;
  ToonPersoon& persoon = forms::get<ToonPersoon>();
  ASSERT_EQ(persoon.DoopDatum.Caption(), "01-02-1900");

  // Each field opens the remark view, which opens the editor at once on
  // the empty field; what the editor shows is the field handed on.
  auto veld = [](const char* knop, const char* kop, const std::string& waarde) {
    return std::vector<Step>{Click(knop),
                             Check(kop,
                                   [=] {
                                     ASSERT_TRUE(forms::isLoaded<WijzigOpm>());
                                     EXPECT_EQ(HM().OpmKop, kop);
                                     EXPECT_EQ(forms::get<WijzigOpm>().VeldLabel.Caption(), kop);
                                     EXPECT_EQ(HM().OpmVeldWaarde, waarde);
                                   }),
                             Key(forms::vbKeyEscape), Click("BackButton")};
  };
  backend.Queue({Check("the first lines", [] {
    ToonPersOpm& overzicht = forms::get<ToonPersOpm>();
    EXPECT_EQ(overzicht.RecordNr.Caption(), "8");
    EXPECT_EQ(overzicht.GebDatumOpmTekst.Caption(), "geboren om middernacht");
    EXPECT_EQ(overzicht.BeroepOpmTekst.Caption(), "bakker");
    EXPECT_EQ(overzicht.GebPltsOpmTekst.Caption(), "");
    EXPECT_EQ(HM().BufOpmNr, 0);
  })});
  backend.Queue(veld("DoopDatumOpm", ">> Doop Datum", "01-02-1900"));
  backend.Queue(veld("OvDatumOpm", ">> Ov Datum", "03-04-1950"));
  backend.Queue(veld("AlgPersOpm", ">> Algemeen", ""));
  backend.Queue(Click("BackButton"));
  persoon.OpmButton.Press();
  EXPECT_EQ(HM().PersNr, kPersoon);
}

}  // namespace
