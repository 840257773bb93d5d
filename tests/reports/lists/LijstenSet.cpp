/*
 * Builds the family data the list-report tests run on, and the fixture that prepares each test.
 * BouwFamilie opens an empty set and fills it through testsupport::Familie with two places,
 * persons, three relations and loose remarks. SetUp points the temporary directory at TEMP, fixes
 * both widths at 72, builds the family and then clears the backend's records. Getoond reads back
 * the text of the viewer that was shown last.
 */
#include "reports/lists/LijstenSet.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "support/Familie.h"
#include "support/ProefSet.h"

namespace lijsten {

void BouwFamilie() {
  // The record numbers listed in LijstenSet.h depend on starting from an empty set and on this
  // order of calls.
  proef::OpenLegeSet();
  testsupport::Familie fam;
  const int16_t leidenNr = fam.Plaats("Leiden", "ZH");
  const int16_t delftNr = fam.Plaats("Delft", "ZH");
  // Place fields hold the place number as text; the qualified forms from VermoedelijkePlaats and
  // OnzekerePlaats let place selections tell them from the plain code.
  const std::string leiden = rt::CStr(leidenNr);
  const std::string delft = rt::CStr(delftNr);
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M",
                                  {{"Beroep", "Landbouwer"},
                                   {"GebDatum", "15-03-1850"},
                                   {"GebPlaats", leiden},
                                   {"DoopDatum", "17-03-1850"},
                                   {"DoopPlaats", leiden},
                                   {"OvlDatum", "02-11-1920"},
                                   {"OvlPlaats", delft},
                                   {"BegrDatum", "05-11-1920"},
                                   {"BegrPlaats", testsupport::VermoedelijkePlaats(delftNr)}});
  // Year-only dates such as 00-00-1855 test how period bounds treat a missing day and month.
  const int16_t maria =
      fam.Persoon("Maria", "de Vries", "V", {{"GebDatum", "00-00-1855"}, {"GebCorr", "C"}, {"OvlDatum", "00-00-1930"}});
  const int16_t pieter = fam.Persoon(
      "Pieter", "Jansen", "M",
      {{"Beroep", "smid"}, {"GebDatum", "01-01-1876"}, {"GebPlaats", testsupport::VermoedelijkePlaats(leidenNr)}});
  const int16_t anna =
      fam.Persoon("Anna Jantje", "Jansen", "V", {{"GebDatum", "31-12-1877"}, {"DoopDatum", "02-01-1878"}});
  const int16_t grietje = fam.Persoon("Grietje", "BAKKER", "V", {{"GebDatum", "00-00-1880"}});
  const int16_t kees = fam.Persoon("Kees", "Visser", "M");
  const int16_t hendrik = fam.Persoon("Hendrik", "Jansen", "M", {{"GebDatum", "10-06-1905"}, {"GebPlaats", leiden}});
  const int16_t johanna = fam.Persoon("Johanna", "Visser", "V", {{"DoopDatum", "00-00-1907"}});
  const int16_t grootouders = fam.Relatie(jan, maria,
                                          {{"OtrDatum", "10-04-1875"},
                                           {"OtrPlaats", leiden},
                                           {"WHuwDatum", "01-05-1875"},
                                           {"WHuwPlaats", leiden},
                                           {"HuwCorr", "C"},
                                           {"KHuwDatum", "02-05-1875"},
                                           {"KHuwPlaats", testsupport::OnzekerePlaats(leidenNr)}},
                                          {pieter, anna});
  fam.Relatie(pieter, grietje, {{"WHuwDatum", "00-00-1904"}}, {hendrik});
  fam.Relatie(kees, anna, {{"HuwSwPs", "S"}}, {johanna});
  // The stranger without first name or sex is the person with no relationship in the relationship
  // tests.
  fam.Persoon("", "Bakker", "");
  fam.LosseOpmerking(jan, 1, "Woonde op de Hoeve Zonnehoek");
  fam.LosseOpmerking(jan, 1, "later verhuisd naar de hoeve in Delft");
  // The double blank is kept on purpose, because the remark tests count inner blanks.
  fam.LosseOpmerking(grootouders, -1, "Getuigen:  Kees en Klaas");
}

void LijstenTest::SetUp() {
  ProgramTest::SetUp();
  // The reports write into TEMP, so it must exist before any test runs.
  HM().TempDirNaam = dir / "TEMP";
  std::filesystem::create_directory(dir / "TEMP");
  // The golden lists are laid out for a width of 72.
  HM().Tekstbr = 72;
  HM().RegelBreedte = 72;
  BouwFamilie();
  // Clearing the records means later checks see only what the test itself caused.
  backend.ClearRecords();
}

std::string LijstenTest::Getoond(const std::string& titel) {
  // Walking backwards finds the most recent viewer. A wrong caption is reported, but its document
  // is still returned.
  for (auto it = backend.Windows().rbegin(); it != backend.Windows().rend(); ++it) {
    if (it->name != "ToonTekst") continue;
    EXPECT_EQ(it->caption, titel);
    return it->document;
  }
  // If no viewer was shown, the test fails and the empty text is returned.
  ADD_FAILURE() << "the viewer was not shown";
  return "";
}

}  // namespace lijsten
