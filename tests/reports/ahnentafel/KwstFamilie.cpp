/*
 * Shared fixture for the ahnentafel tests: a test builds a family through fam, sets default
 * options for its proband with standaardOpties, may change single options, and then calls rapport,
 * which builds the table, runs a writer and returns the written file for comparison with a golden
 * file. The parameters and the table are shared state reached through KP() and KT(), so SetUp
 * clears both after the base fixture's own reset.
 */
#include "KwstFamilie.h"

#include <fstream>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"
#include "support/GoldenText.h"

namespace kwfam {

void KwstTest::SetUp() {
  RapportTest::SetUp();
  KP() = KwstParameters{};
  KT() = Kwartiertabel{};
}

// Options use -1 for on and 0 for off; the build lowers KwMaxGen 80 to the last generation
// present, and KwSoortUitv 1 lists no siblings, while tests set 2 or 3 to get them.
void KwstTest::standaardOpties(int16_t proband) {
  KwstParameters& kp = KP();
  kp.ProbandNr = proband;
  kp.KwNrProband = "1";
  kp.KwVanafKwartier = "1";
  kp.KwMaxGen = 80;
  kp.KwSoortUitv = 1;
  kp.KwOokOpm = -1;
  kp.KwVolgHerh = 0;
  kp.KwTitelTekst = "Kwartierstaat van de familie";
  kp.KwMaakTekst = kKwMaakTekst;
  kp.KwCopyrightTekst = CopyrightRegel();
  HM().HtmlUitvoer = 0;
  HM().KwOokNummers = 0;
}

std::string KwstTest::rapport() { return rapport(SchrijfKwartierstaat, KwstRapportPad()); }

// EXPECT rather than ASSERT lets a failed build or write still return the file, so the golden
// comparison shows the difference; reading in binary keeps the CR LF line ends as written.
std::string KwstTest::rapport(SchrijfUitkomst (*schrijf)(const std::string&, Voortgang&), const std::string& pad) {
  Voortgang stil;
  bool maximum = false;
  EXPECT_TRUE(BouwKwartierstaat(stil, maximum));
  EXPECT_EQ(schrijf(pad, stil), SchrijfUitkomst::Klaar);
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Jan is the proband and Els is his sister; their father Pieter has an earlier marriage and a
// brother Klaas, and Grietje's father Willem has no wife recorded.
int16_t KwstTest::stamboom() {
  const int16_t utrecht = fam.Plaats("Utrecht");
  const int16_t zwolle = fam.Plaats("Zwolle");
  const int16_t hendrik = fam.Persoon("Hendrik", "Jansen", "M", {{"GebJaar", "1890"}, {"BegrDatum", "03-01-1960"}});
  const int16_t aaltje = fam.Persoon("Aaltje", "Visser", "V", {{"DoopDatum", "14-02-1892"}});
  const int16_t willem = fam.Persoon("Willem", "de Boer", "M");
  const int16_t klaas = fam.Persoon("Klaas", "Jansen", "M");
  const int16_t pieter = fam.Persoon("Pieter", "Jansen", "M",
                                     {{"GebDatum", "05-06-1920"},
                                      {"GebPlaats", std::to_string(utrecht)},
                                      {"OvlDatum", "07-08-1990"},
                                      {"OvlPlaats", std::to_string(zwolle)}});
  const int16_t trijntje = fam.Persoon("Trijntje", "Mulder", "V");
  const int16_t grietje = fam.Persoon("Grietje", "de Boer", "V", {{"GebDatum", "09-10-1922"}});
  const int16_t els = fam.Persoon("Els", "Jansen", "V", {{"GebJaar", "1948"}});
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M", {{"GebDatum", "01-02-1950"}, {"Beroep", "timmerman"}});
  const int16_t marie = fam.Persoon("Marie", "Bakker", "V");
  const int16_t kees = fam.Persoon("Kees", "Bakker", "M");
  const int16_t anna = fam.Persoon("Anna", "Smit", "V");
  fam.Relatie(hendrik, aaltje, {{"KHuwDatum", "12-05-1915"}}, {klaas, pieter});
  fam.Relatie(willem, 0, {}, {grietje});
  fam.Relatie(pieter, trijntje, {{"WHuwDatum", "01-01-1945"}});
  fam.Relatie(pieter, grietje, {{"OtrDatum", "01-03-1947"}, {"WHuwPlaats", std::to_string(utrecht)}}, {els, jan});
  fam.Relatie(kees, anna, {}, {marie});
  fam.Relatie(jan, marie, {{"WHuwDatum", "10-06-1975"}});
  return jan;
}

void KwstTest::vergelijkGolden(const std::string& naam, const std::string& inhoud) {
  testsupport::ExpectGoldenText(inhoud, "reports/ahnentafel/golden/" + naam);
}

}  // namespace kwfam
