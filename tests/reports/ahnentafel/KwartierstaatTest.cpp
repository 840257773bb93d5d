// The ahnentafel report of small families, text and HTML, against golden
// files; and what the writer does when its file fails.
#include <gtest/gtest.h>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "support/HtmlVerwijzingen.h"

namespace {

using kwfam::Velden;

class Kwartierstaat : public kwfam::KwstTest {
 protected:
  // Jan (the proband) and his wife; his parents, who married after banns,
  // and his father's earlier marriage; his father's parents (church only)
  // and his mother's father alone.
  int16_t drieGeneraties() {
    const int16_t amsterdam = fam.Plaats("Amsterdam");
    const int16_t utrecht = fam.Plaats("Utrecht");
    const int16_t zwolle = fam.Plaats("Zwolle");
    const int16_t jan =
        fam.Persoon("Jan", "Jansen", "M",
                    {{"GebDatum", "01-02-1950"}, {"GebPlaats", std::to_string(amsterdam)}, {"Beroep", "timmerman"}});
    const int16_t marie = fam.Persoon("Marie", "Bakker", "V", {{"GebDatum", "03-04-1952"}});
    const int16_t kees = fam.Persoon("Kees", "Bakker", "M", {{"Beroep", "bakker"}});
    const int16_t anna = fam.Persoon("Anna", "Smit", "V");
    const int16_t pieter = fam.Persoon("Pieter", "Jansen", "M",
                                       {{"GebDatum", "05-06-1920"},
                                        {"GebPlaats", std::to_string(utrecht)},
                                        {"OvlDatum", "07-08-1990"},
                                        {"OvlPlaats", std::to_string(zwolle)}});
    const int16_t grietje =
        fam.Persoon("Grietje", "de Boer", "V", {{"GebDatum", "09-10-1922"}, {"DoopDatum", "15-10-1922"}});
    const int16_t trijntje = fam.Persoon("Trijntje", "Mulder", "V");
    const int16_t hendrik = fam.Persoon("Hendrik", "Jansen", "M", {{"GebJaar", "1890"}});
    const int16_t aaltje = fam.Persoon("Aaltje", "Visser", "V");
    const int16_t willem = fam.Persoon("Willem", "de Boer", "M");
    fam.Relatie(kees, anna, {}, {marie});
    fam.Relatie(pieter, trijntje, {{"WHuwDatum", "01-01-1945"}});
    fam.Relatie(pieter, grietje,
                {{"OtrDatum", "01-03-1947"}, {"WHuwDatum", "20-03-1947"}, {"WHuwPlaats", std::to_string(utrecht)}},
                {jan});
    fam.Relatie(jan, marie, {{"WHuwDatum", "10-06-1975"}, {"WHuwPlaats", std::to_string(amsterdam)}});
    fam.Relatie(hendrik, aaltje, {{"KHuwDatum", "12-05-1915"}}, {pieter});
    fam.Relatie(willem, 0, {}, {grietje});
    return jan;
  }
};

TEST_F(Kwartierstaat, ThreeGenerationsAsText) {
  standaardOpties(drieGeneraties());
  vergelijkGolden("drie_generaties.txt", rapport());
  EXPECT_EQ(KP().KwMaxGen, 3) << "lowered to the last generation present";
}

TEST_F(Kwartierstaat, ThreeGenerationsAsHtml) {
  standaardOpties(drieGeneraties());
  HM().HtmlUitvoer = -1;
  KwstParameters& kp = KP();
  kp.KwTitelTekst = "Jansen & Bakker <familie>";
  kp.KwInleiding2 = "Tweede regel";
  kp.KwEmailAdres = "jan@voorbeeld.nl";
  kp.KwEmailTekst = "Schrijf \"me\"";
  kp.KwHomePageURL = "index.htm?a=1&b=\"2\"";
  kp.KwURLLabelTekst = "Naar";
  kp.KwURLTekstTekst = "mijn <home> page";
  vergelijkGolden("drie_generaties.htm", rapport());
}

TEST_F(Kwartierstaat, RecordNumbersInSquareBrackets) {
  standaardOpties(drieGeneraties());
  HM().KwOokNummers = -1;
  vergelijkGolden("nummers.txt", rapport());
}

// From number 4 on: the proband and his parents are left out, without stray
// full stops, and the first heading is that of generation III.
TEST_F(Kwartierstaat, FromALaterNumber) {
  standaardOpties(drieGeneraties());
  KP().KwVanafKwartier = "4";
  vergelijkGolden("vanaf_4.txt", rapport());
}

// Two cousins married: their shared grandparents appear once, the second
// time as references; with the repeats followed, their parents' entries
// become references too.
class Herhaling : public kwfam::KwstTest {
 protected:
  int16_t neven() {
    const int16_t opa = fam.Persoon("Gerrit", "Hoek", "M");
    const int16_t oma = fam.Persoon("Dirkje", "Sloot", "V");
    const int16_t overgrootvader = fam.Persoon("Evert", "Hoek", "M");
    fam.Relatie(overgrootvader, 0, {}, {opa});
    const int16_t zoon = fam.Persoon("Klaas", "Hoek", "M");
    const int16_t dochter = fam.Persoon("Lies", "Hoek", "V");
    fam.Relatie(opa, oma, {}, {zoon, dochter});
    const int16_t schoondochter = fam.Persoon("Mien", "Veen", "V");
    const int16_t schoonzoon = fam.Persoon("Teun", "Berg", "M");
    const int16_t neef = fam.Persoon("Bart", "Hoek", "M");
    const int16_t nicht = fam.Persoon("Fenna", "Berg", "V");
    fam.Relatie(zoon, schoondochter, {}, {neef});
    fam.Relatie(schoonzoon, dochter, {}, {nicht});
    const int16_t proband = fam.Persoon("Sanne", "Hoek", "V");
    fam.Relatie(neef, nicht, {}, {proband});
    return proband;
  }
};

TEST_F(Herhaling, RepeatedAncestorsAreReferences) {
  standaardOpties(neven());
  vergelijkGolden("herhaling.txt", rapport());
  const Kwartiertabel& kt = KT();
  EXPECT_EQ(kt.AantalKwartieren, 12);
  EXPECT_LT(kt.KwPers[9], 0);
  EXPECT_LT(kt.KwPers[10], 0);
}

TEST_F(Herhaling, FollowingRepeatsAddsTheirParentsAsReferences) {
  standaardOpties(neven());
  KP().KwVolgHerh = -1;
  vergelijkGolden("herhaling_volgen.txt", rapport());
  const Kwartiertabel& kt = KT();
  EXPECT_EQ(kt.AantalKwartieren, 13);
  EXPECT_LT(kt.KwPers[12], 0);
}

class BroersZussen : public kwfam::KwstTest {
 protected:
  int16_t gezin() {
    const int16_t vader = fam.Persoon("Ad", "Smits", "M");
    const int16_t moeder = fam.Persoon("Bep", "Kuiper", "V");
    const int16_t oom = fam.Persoon("Cor", "Smits", "M");
    const int16_t opa = fam.Persoon("Dolf", "Smits", "M");
    fam.Relatie(opa, 0, {}, {oom, vader});
    const int16_t zus = fam.Persoon("Els", "Smits", "V", {{"GebDatum", "01-01-1980"}});
    const int16_t proband = fam.Persoon("Fons", "Smits", "M", {{"GebDatum", "02-02-1982"}});
    const int16_t broer = fam.Persoon("Gijs", "Smits", "M");
    fam.Relatie(vader, moeder, {}, {zus, proband, broer});
    fam.Opmerking(broer, 0, 4096, 1, {"Vertrokken naar Canada."});
    return proband;
  }
};

TEST_F(BroersZussen, OfTheProbandAndOfEveryAncestor) {
  standaardOpties(gezin());
  KP().KwSoortUitv = 2;
  vergelijkGolden("broers_proband.txt", rapport());
  KP().KwSoortUitv = 3;
  vergelijkGolden("broers_alle.txt", rapport());
  HM().HtmlUitvoer = -1;
  vergelijkGolden("broers_alle.htm", rapport());
}

// Remarks follow the item they describe; a remark without the ahnentafel
// flag is never written, one for HTML only only in HTML; a chain of remarks
// that links back into itself is written once.
class Opmerkingen : public kwfam::KwstTest {
 protected:
  int16_t metOpmerkingen() {
    const int16_t leiden = fam.Plaats("Leiden");
    const int16_t vader = fam.Persoon("Henk", "Dekker", "M");
    const int16_t moeder = fam.Persoon("Ida", "Vos", "V");
    const int16_t proband =
        fam.Persoon("Joop", "Dekker", "M",
                    {{"GebDatum", "04-05-1960"}, {"GebPlaats", std::to_string(leiden)}, {"DoopDatum", "10-05-1960"}});
    const int16_t relatie =
        fam.Relatie(vader, moeder, {{"OtrDatum", "01-02-1958"}, {"WHuwDatum", "15-02-1958"}}, {proband});
    fam.Opmerking(proband, 0, 8, 1, {"Volgens de akte", "om 10 uur."});
    fam.Opmerking(proband, 0, 4096, 1, {"Algemene opmerking over Joop."});
    fam.Opmerking(proband, 0, 4096, 1 | 64, {"Alleen op internet."});
    fam.Opmerking(proband, 0, 4096, 16, {"Alleen op het gezinsblad."});
    fam.Opmerking(0, relatie, -8, 1, {"Huwelijk in het geheim."});
    fam.Opmerking(0, relatie, -256, 1, {"Over dit huwelijk."});
    fam.Opmerking(vader, 0, 4096, 1, {"Eerste.", "Tweede regel."});
    return proband;
  }
};

TEST_F(Opmerkingen, FollowTheirItemsAndTheirOutputFlags) {
  standaardOpties(metOpmerkingen());
  vergelijkGolden("opmerkingen.txt", rapport());
  HM().HtmlUitvoer = -1;
  vergelijkGolden("opmerkingen.htm", rapport());
  KP().KwOokOpm = 0;
  HM().HtmlUitvoer = 0;
  vergelijkGolden("zonder_opmerkingen.txt", rapport());
}

// A remark typed with Enter (stored as CR LF, a paste of old as a lone LF)
// goes on after the break at the entry's margin, in text and in HTML; a
// break the remark ends with ends no line of the entry.
TEST_F(Opmerkingen, ALineBreakInARemarkBreaksTheLineOfTheReport) {
  const int16_t proband = fam.Persoon("Joop", "Dekker", "M", {{"GebDatum", "04-05-1960"}, {"DoopDatum", "10-05-1960"}});
  fam.Opmerking(proband, 0, 8, 1, {"Volgens de akte\nom 10 uur.\r\n"});
  fam.Opmerking(proband, 0, 4096, 1,
                {"Getuigen: Jan de Vries en Piet Bakker.\r\nUit de krant van 28 april 1907:",
                 "verdronken in de Vecht bij Weesp."});
  standaardOpties(proband);
  vergelijkGolden("opmerking_regelbreuk.txt", rapport());
  HM().HtmlUitvoer = -1;
  vergelijkGolden("opmerking_regelbreuk.htm", rapport());
}

// A separator the DOS program drew (a line of box characters, each a
// reference in HTML) and a link with many "&" are words longer than the
// line: in HTML they are written whole, never cut inside a reference.
TEST_F(Opmerkingen, InHtmlALongWordIsNeverCutInsideAReference) {
  const int16_t proband = fam.Persoon("Joop", "Dekker", "M", {{"GebDatum", "04-05-1960"}});
  fam.Opmerking(proband, 0, 4096, 1,
                {"streep", "https://www.voorbeeld.nl/zoek?a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10"});
  PersoonMV77 persoon;
  ASSERT_TRUE(persoon.Lees(proband));
  fam.DosRegel(persoon.OpmRecord(), std::string(80, '\xCD'));
  standaardOpties(proband);
  HM().HtmlUitvoer = -1;
  const std::string html = rapport();
  ASSERT_NE(html.find("&Iacute;"), std::string::npos);
  EXPECT_EQ(testsupport::GebrokenVerwijzing(html), "");
}

TEST_F(Opmerkingen, AChainThatLoopsIsWrittenOnce) {
  const int16_t proband = metOpmerkingen();
  standaardOpties(proband);
  // The father's remark lines point back to their first line, and his
  // remark points back to itself.
  OpmMV77 opm;
  PersoonMV77 vader;
  vader.Lees(2);
  const int16_t eerste = vader.OpmRecord();
  HM().OpmNr = eerste;
  ASSERT_TRUE(opm.Lees());
  const int16_t tweede = opm.VolgRegel();
  opm.Zet("VolgOpm", std::to_string(eerste));
  opm.Schrijf();
  HM().OpmNr = tweede;
  ASSERT_TRUE(opm.Lees());
  opm.Zet("VolgRegel", std::to_string(eerste));
  opm.Schrijf();
  vergelijkGolden("opmerkingen.txt", rapport());
}

TEST_F(Kwartierstaat, AWriteErrorIsReportedAndTheWriterLeftAsItWas) {
  standaardOpties(drieGeneraties());
  Voortgang stil;
  bool maximum = false;
  ASSERT_TRUE(BouwKwartierstaat(stil, maximum));
  HM().UitvoerNr = 7;
  HM().HangInspr = 3;
  HM().RegelBreedte = 60;
  files::faults::FailOnFile("KWSTDATA.TMP", files::faults::Op::Write, files::kDiskFull);
  backend.AnswerMessage(forms::vbOK);
  EXPECT_EQ(SchrijfKwartierstaat(KwstRapportPad(), stil), SchrijfUitkomst::Fout);
  files::faults::Clear();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].style, forms::vbCritical);
  EXPECT_EQ(backend.Messages()[0].text.rfind("Fout bij het schrijven van de tekst.\r", 0), 0u)
      << backend.Messages()[0].text;
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(HM().UitvoerNr, 7);
  EXPECT_EQ(HM().HangInspr, 3);
  EXPECT_EQ(HM().RegelBreedte, 60);
}

}  // namespace
