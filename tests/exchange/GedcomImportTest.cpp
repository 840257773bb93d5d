// The GEDCOM import end to end: small files written here, imported into a
// fresh set, and the record files read back with an independent reader,
// with the exact log.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "settings/IniClass.h"
#include "exchange/GedcomImport.h"
#include "exchange/GedcomLezer.h"
#include "exchange/GedcomNotities.h"
#include "exchange/ImpGedcom.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Unicode.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "repair/PrsRegels.h"
#include "repair/RelRegels.h"
#include "support/Bevestiger.h"
#include "support/RecordsTest.h"

namespace {

using gedcom::GedcomUitkomst;
using Soort = GedcomUitkomst::Soort;
using Regels = std::vector<std::string>;

std::string ged(std::initializer_list<std::string> regels, const std::string& einde = "\n") {
  std::string tekst;
  for (const std::string& r : regels) tekst += r + einde;
  return tekst;
}

class GedcomImport : public testsupport::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    maakAdmin();
    HM().DataDirNaam = dir.path();
    tekstDir_ = IniClass().TekstDir();
    std::filesystem::create_directories(tekstDir_);
  }

  void maakAdmin() {
    ASSERT_TRUE(PersoonMV77().NieuwAdm());
    ASSERT_TRUE(RelatieMV77().NieuwAdm());
    ASSERT_TRUE(OpmMV77().NieuwAdm());
    ASSERT_TRUE(PlaatsMV77().NieuwAdm());
  }

  // The four files emptied to their administration records.
  void nieuweSet() {
    files::CloseAll();
    for (const char* naam : {kPrs, kRlt, kOpm, kPlt}) std::filesystem::remove(dir / naam);
    openBestanden();
    maakAdmin();
  }

  // Places the set holds before the import, from number 2 on.
  void schrijfPlaatsen(const std::vector<std::string>& namen) {
    for (size_t i = 0; i < namen.size(); ++i) {
      PlaatsMV77 p;
      ASSERT_TRUE(p.Nieuw(static_cast<int16_t>(i + 2)));
      p.Zet("Plaatsnaam", namen[i]);
      p.Zet("Provcode", "");
      ASSERT_TRUE(p.Schrijf(static_cast<int16_t>(i + 2)));
    }
  }

  GedcomUitkomst importeer(const std::string& inhoud) {
    dir.write("IN.GED", inhoud);
    gedcom::GedcomVoortgang stil;
    return gedcom::ImporteerGedcom("IN.GED", stil);
  }

  std::string log() const {
    std::ifstream in(tekstDir_ + "/GEDCOM.LOG", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::string logRegels(const Regels& regels) {
    std::string tekst;
    for (const std::string& r : regels) tekst += r + "\r\n";
    return tekst + "Importeren voltooid\r\n";
  }

  std::string persoon(int nr) const { return gedcomtest::Persoon(dir / kPrs, nr); }
  std::string relatie(int nr) const { return gedcomtest::Relatie(dir / kRlt, nr); }
  std::string opmerking(int nr) const { return gedcomtest::Opmerking(dir / kOpm, nr); }
  std::string plaats(int nr) const { return gedcomtest::Plaats(dir / kPlt, nr); }
  int personen() const { return gedcomtest::Aantal(dir / kPrs, 128) - 1; }
  int relaties() const { return gedcomtest::Aantal(dir / kRlt, 64) - 1; }
  int plaatsen() const { return gedcomtest::Aantal(dir / kPlt, 27) - 1; }
  Regels opmerkingen() const {
    Regels alle;
    for (int nr = 2; nr <= gedcomtest::Aantal(dir / kOpm, 96); ++nr) alle.push_back(opmerking(nr));
    return alle;
  }
  // Every record of the set: persons (P), relations (R), places (L) and
  // remarks (O), each with its number.
  Regels inhoud() const {
    Regels alle;
    for (int nr = 2; nr <= personen() + 1; ++nr) alle.push_back("P" + std::to_string(nr) + " " + persoon(nr));
    for (int nr = 2; nr <= relaties() + 1; ++nr) alle.push_back("R" + std::to_string(nr) + " " + relatie(nr));
    for (int nr = 2; nr <= plaatsen() + 1; ++nr) alle.push_back("L" + std::to_string(nr) + " " + plaats(nr));
    const Regels o = opmerkingen();
    for (size_t i = 0; i < o.size(); ++i) alle.push_back("O" + std::to_string(i + 2) + " " + o[i]);
    return alle;
  }

  std::string tekstDir_;
};

// The findings of the program's own person and relation checks over the set.
Regels controle(const PrsOpties& persoonsregels = {}, const RelOpties& relatieregels = {}) {
  Regels bevindingen;
  PrsRegels personen{persoonsregels};
  RelRegels relaties{relatieregels};
  for (ControleRegels* regels : {static_cast<ControleRegels*>(&personen), static_cast<ControleRegels*>(&relaties)}) {
    for (int16_t nr = 2; nr <= regels->AantalRecords(); ++nr) {
      std::vector<std::string> gevonden;
      regels->Controleer(nr, gevonden);
      for (const std::string& b : gevonden) bevindingen.push_back(rt::CStr(nr) + b);
    }
  }
  return bevindingen;
}

// Only the findings of the checks of the links, which go both ways.
Regels verwijzingen() {
  return controle({.GebDoop = false, .MaxLeeftijd = false, .LeeftijdOuders = false},
                  {.OtrTrouw = false, .Leeftijdsverschil = false, .LeeftijdPartners = false});
}

TEST_F(GedcomImport, PersonenRelatiesPlaatsenEnLog) {
  // What the set held before stays, and the import appends after it.
  PersoonMV77 bestaand;
  ASSERT_TRUE(bestaand.Nieuw(2));
  bestaand.Zet("Achternaam", "Bestaand");
  HM().PersNr = 2;
  ASSERT_TRUE(bestaand.Schrijf());
  ASSERT_EQ(PlaatsMV77().Nr("Utrecht", Onwaar, "", 1), 2);

  GedcomUitkomst uitkomst = importeer(ged({"0 HEAD",
                                           "1 SOUR X",
                                           "1 CHAR ANSI",
                                           "0 @I1@ INDI",
                                           "1 NAME Jan /Jansen/",
                                           "1 SEX M",
                                           "1 BIRT",
                                           "2 DATE 5 MAR 1850",
                                           "2 PLAC Amsterdam",
                                           "1 BAPM",
                                           "2 DATE 7 MAR 1850",
                                           "2 PLAC Amsterdam",
                                           "2 RELI RK",
                                           "1 OCCU Timmerman",
                                           "1 DEAT",
                                           "2 DATE ABT 1920",
                                           "2 PLAC Utrecht",
                                           "1 BURI",
                                           "2 DATE 3 JAN 1921",
                                           "2 PLAC Utrecht",
                                           "1 FAMS @F1@",
                                           "1 _UID 123",
                                           "0 @I2@ INDI",
                                           "1 NAME Maria /de Vries/ Jr.",
                                           "1 SEX F",
                                           "1 FAMS @F7@",
                                           "1 FAMS @F1@",
                                           "1 RESI",
                                           "2 PLAC Ede",
                                           "0 @I3@ INDI",
                                           "1 NAME Piet /Jansen/",
                                           "1 NAME",
                                           "2 GIVN Pieter",
                                           "1 SEX m",
                                           "1 FAMC @F1@",
                                           "1 EVEN",
                                           "2 TYPE Militie",
                                           "2 DATE 1870",
                                           "0 @F1@ FAM",
                                           "1 HUSB @I1@",
                                           "1 WIFE @I2@",
                                           "1 MARR",
                                           "2 DATE 1 MAY 1875",
                                           "2 PLAC Utrecht",
                                           "1 CHIL @I9@",
                                           "1 CHIL @I3@",
                                           "1 _STAT x",
                                           "1 DIV",
                                           "2 DATE 1890",
                                           "0 @S1@ SOUR",
                                           "1 TITL Doopboek",
                                           "1 DATA",
                                           "0 TRLR"}));

  EXPECT_EQ(uitkomst.soort, Soort::Voltooid);
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(personen(), 4);
  EXPECT_EQ(persoon(2), "achternaam=Bestaand");
  EXPECT_EQ(persoon(3),
            "achternaam=Jansen voornaam=Jan geslacht=M geb=05-03-1850 gebplaats=3 doop=07-03-1850 doopplaats=3 "
            "religie=RK ovl=00-00-1920 ovlcorr=C ovlplaats=2 begr=03-01-1921 begrplaats=2 rel1=2 beroep=Timmerman");
  EXPECT_EQ(persoon(4), "achternaam=de Vries voornaam=Maria geslacht=V rel1=2");
  // Only the first NAME gives the names.
  EXPECT_EQ(persoon(5), "achternaam=Jansen voornaam=Piet geslacht=M ouders=2 opm=2 opmcode=4096");
  EXPECT_EQ(relaties(), 1);
  EXPECT_EQ(relatie(2), "man=3 vrouw=4 whuw=01-05-1875 whuwplaats=2 khuw=00-00-1890 kind1=5 sch=S");
  EXPECT_EQ(plaatsen(), 2);
  EXPECT_EQ(plaats(3), "Amsterdam");
  EXPECT_EQ(opmerkingen(), (Regels{"rubriek=4096 bij=5 prog=23 volg=0 zelfde=3 tekst=INDI-EVEN-NOTE : TYPE: Militie",
                                   "rubriek=4096 bij=5 prog=23 volg=0 zelfde=0 tekst=INDI-EVEN-DATE : 1870"}));
  EXPECT_EQ(log(), logRegels({
                       "P-I1 - Eigen tags van externe programma's worden niet ondersteund: INDI-_UID",
                       "P-I2\tINDI-NAME\tMaria /de Vries/ Jr.\t Jr.",
                       "P-I2 - Verwijzing niet gevonden: INDI-FAMS : @F7@",
                       "P-I2 - Onbekende tag: INDI-RESI : ",
                       "P-I2 - Onbekende tag: INDI-RESI-PLAC : Ede",
                       "P-I3 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : ; GIVN Pieter",
                       "P-I3 - EVENT tags worden opgelsagen als ALGEMENE OPMERKING: INDI-EVEN-DATE",
                       "R-F1 - Verwijzing niet gevonden: FAM-CHIL : @I9@",
                       "A-S1 - Onbekende tag: SOUR-DATA : ",
                       "A-S1 - Bronrecord waar niets naar verwijst, niet opgeslagen: SOUR : Doopboek",
                   }));
}

TEST_F(GedcomImport, DatumbereikenEnVerbintenissen) {
  importeer(ged({"0 HEAD",
                 "0 @I1@ INDI",
                 "1 BIRT",
                 "2 DATE BET 1850 AND 1852",
                 "1 BAPM",
                 "2 PLAC Ede",
                 "1 DEAT",
                 "2 DATE BET 1900 AND 1901",
                 "1 BURI",
                 "2 PLAC Ede",
                 "0 @I2@ INDI",
                 "1 BIRT",
                 "2 DATE BET 1850 AND 1852",
                 "1 CHR",
                 "2 DATE 3 MAR 1853",
                 "2 PLAC Ede",
                 "1 DEAT",
                 "2 DATE 45-13-1900",
                 "1 BURI",
                 "2 DATE 2 FEB 1901",
                 "2 PLAC Ede",
                 "0 @F1@ FAM",
                 "1 MARS",
                 "2 DATE ABT 1990",
                 "0 @F2@ FAM",
                 "1 MARC",
                 "2 DATE 1980",
                 "2 PLAC Ede",
                 "0 @F3@ FAM",
                 "1 ENGA",
                 "2 DATE 1 JAN 1870",
                 "2 PLAC Ede",
                 "1 MARR",
                 "2 DATE BET 1871 AND 1872",
                 "0 @F4@ FAM",
                 "1 MARS",
                 "2 PLAC Ede",
                 "1 ANUL",
                 "2 PLAC Ede",
                 "1 ORDI",
                 "2 RELI RK",
                 "0 TRLR"}));

  EXPECT_EQ(persoon(2),
            "geb=00-00-1850 gebcorr=T doop=00-00-1852 doopplaats=2 ovl=00-00-1900 ovlcorr=T begr=00-00-1901 "
            "begrplaats=2");
  EXPECT_EQ(persoon(3),
            "geb=00-00-1850 gebcorr=T doop=03-03-1853 doopplaats=2 ovl=45-13-1900 begr=02-02-1901 begrplaats=2");
  EXPECT_EQ(relatie(2), "whuw=00-00-1990 huwcorr=C swps=P");
  EXPECT_EQ(relatie(3), "whuw=00-00-1980 whuwplaats=2 swps=S");
  EXPECT_EQ(relatie(4), "otr=01-01-1870 otrplaats=2 whuw=00-00-1871 huwcorr=T khuw=00-00-1872");
  EXPECT_EQ(relatie(5), "whuwplaats=2 khuwplaats=2 religie=RK sch=S swps=P");
  EXPECT_EQ(plaatsen(), 1);
  // What the shared fields could not keep.
  EXPECT_EQ(log(),
            logRegels({"P-I2 - Bovengrens overschreven door INDI-CHR-DATE: INDI-BIRT-DATE : BET 1850 AND 1852"}));
}

// Dates are taken as written, without a range check: a day or month that no
// calendar has keeps its year and its parts.
TEST_F(GedcomImport, DatumsZonderBereikcontrole) {
  const std::pair<const char*, const char*> gevallen[] = {
      {"45 MAR 1835", "geb=45-03-1835"}, {"31 APR 1900", "geb=31-04-1900"},
      {"29 FEB 1900", "geb=29-02-1900"}, {"15-13-1900", "geb=15-13-1900"},
      {"0 JAN 1900", "geb=00-01-1900"},  {"ABT 31 JUN 1850", "geb=31-06-1850 gebcorr=C"},
  };
  Regels regels = {"0 HEAD"};
  for (const auto& [datum, velden] : gevallen) {
    regels.insert(regels.end(),
                  {"0 @I" + std::to_string(regels.size()) + "@ INDI", "1 BIRT", std::string("2 DATE ") + datum});
  }
  regels.push_back("0 TRLR");
  std::string tekst;
  for (const std::string& r : regels) tekst += r + "\n";
  EXPECT_EQ(importeer(tekst).soort, Soort::Voltooid);
  for (size_t i = 0; i < std::size(gevallen); ++i) {
    EXPECT_EQ(persoon(static_cast<int>(i) + 2), gevallen[i].second) << gevallen[i].first;
  }
  EXPECT_EQ(log(), logRegels({}));
}

// A day of one digit goes with a year of three as every day goes with every
// year: with each qualifier, in a range, with a split year and without a
// year; what still holds no date is logged.
TEST_F(GedcomImport, KorteDagEnJaarInElkeVorm) {
  const struct {
    const char* datum;
    const char* velden;  // person 2 afterwards
    Regels log;
  } gevallen[] = {
      {"9 FEB 978", "geb=09-02-0978", {}},
      {"19 FEB 978", "geb=19-02-0978", {}},
      {"ABT 9 FEB 978", "geb=09-02-0978 gebcorr=C", {}},
      {"EST 9 FEB 978", "geb=09-02-0978 gebcorr=C", {}},
      {"CAL 9 FEB 978", "geb=09-02-0978 gebcorr=C", {}},
      {"BEF 9 FEB 978", "geb=09-02-0978 gebcorr=V", {}},
      {"AFT. 9 FEB 978", "geb=09-02-0978 gebcorr=N", {}},
      {"BET 9 FEB 978 AND 19 FEB 979", "geb=09-02-0978 gebcorr=T doop=19-02-0979", {}},
      {"BET 978 AND 9 FEB 979", "geb=00-00-0978 gebcorr=T doop=09-02-0979", {}},
      {"BET 9 FEB AND 19 FEB 978", "geb=09-02-0000 gebcorr=T doop=19-02-0978", {}},
      {"9 FEB 978/79", "geb=09-02-0978", {}},
      {"FEB 978/79", "geb=00-02-0978", {}},
      {"978/79", "geb=00-00-0978", {}},
      {"9 FEB 1978/79", "geb=09-02-1978", {}},
      {"9 FEB 78", "", {"P-I1 - Onbekende datum: 9 FEB 78"}},
      {"9 FEBR 978", "", {"P-I1 - Onbekende datum: 9 FEBR 978"}},
      {"9 FEB 978/7", "", {"P-I1 - Onbekende datum: 9 FEB 978/7"}},
  };
  for (const auto& g : gevallen) {
    nieuweSet();
    importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 BIRT", std::string("2 DATE ") + g.datum, "0 TRLR"}));
    EXPECT_EQ(persoon(2), g.velden) << g.datum;
    EXPECT_EQ(log(), logRegels(g.log)) << g.datum;
  }
}

// A person with six relations and a family with 31 children, each in one
// record or with its later lines in a second record of the file: relations
// 3 to 5 and children 15 to 29 go to a continuation record, made once, and
// what does not fit is logged and told, the person once and each child.
TEST_F(GedcomImport, VervolgrecordsVoorRelatiesEnKinderen) {
  const struct {
    const char* naam;
    bool verspreid;  // the later lines of I1 and F1 in a second record, at the end, which makes no record
  } gevallen[] = {{"one record each", false}, {"two records each", true}};
  for (const auto& g : gevallen) {
    nieuweSet();
    Regels regels = {"0 HEAD",      "0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F2@",
                     "1 FAMS @F3@", "1 FAMS @F4@", "1 BIRT",      "2 DATE 1850"};
    const auto voegToe = [&regels](const Regels& r) { regels.insert(regels.end(), r.begin(), r.end()); };
    const Regels persoonLater = {"1 FAMS @F5@", "1 FAMS @F6@"};
    Regels gezinLater;
    for (int k = 18; k <= 32; ++k) gezinLater.push_back("1 CHIL @I" + std::to_string(k) + "@");
    if (!g.verspreid) voegToe(persoonLater);
    for (int k = 2; k <= 32; ++k) {
      regels.push_back("0 @I" + std::to_string(k) + "@ INDI");
      // The first child, and the two that do not fit.
      if (k == 2 || k >= 31) regels.push_back("1 FAMC @F1@");
    }
    regels.push_back("0 @F1@ FAM");
    for (int k = 2; k <= 17; ++k) regels.push_back("1 CHIL @I" + std::to_string(k) + "@");
    // Set between the sixteenth and seventeenth child, when the record is
    // read again for each child that goes to the continuation record.
    voegToe({"1 MARR", "2 DATE 1880"});
    if (!g.verspreid) voegToe(gezinLater);
    for (int f = 2; f <= 6; ++f) voegToe({"0 @F" + std::to_string(f) + "@ FAM", "1 HUSB @I1@"});
    if (g.verspreid) {
      regels.push_back("0 @I1@ INDI");
      voegToe(persoonLater);
      regels.push_back("0 @F1@ FAM");
      voegToe(gezinLater);
    }
    regels.push_back("0 TRLR");
    std::string tekst;
    for (const std::string& r : regels) tekst += r + "\r\n";
    antwoord(forms::vbOK, 3);

    importeer(tekst);

    EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{{"Meer dan 5 relaties voor Persoon 2", 0},
                                                              {"Meer dan 29 kinderen voor Relatie 2", 0},
                                                              {"Meer dan 29 kinderen voor Relatie 2", 0}}))
        << g.naam;
    // The continuation records come after the file's 32 persons and 6 families.
    EXPECT_EQ(personen(), 33) << g.naam;
    EXPECT_EQ(persoon(2), "geb=00-00-1850 rel1=2 rel2=3 rel3=-34") << g.naam;
    EXPECT_EQ(persoon(34), "gebcorr=Z rel1=4 rel2=5 rel3=6") << g.naam;
    EXPECT_EQ(relaties(), 7) << g.naam;
    // The person who lists the family without a partner is its man.
    EXPECT_EQ(relatie(2),
              "man=2 whuw=00-00-1880 kind1=3 kind2=4 kind3=5 kind4=6 kind5=7 kind6=8 kind7=9 kind8=10 kind9=11 "
              "kind10=12 kind11=13 kind12=14 kind13=15 kind14=16 kind15=-8")
        << g.naam;
    EXPECT_EQ(relatie(8),
              "huwcorr=Z kind1=17 kind2=18 kind3=19 kind4=20 kind5=21 kind6=22 kind7=23 kind8=24 kind9=25 kind10=26 "
              "kind11=27 kind12=28 kind13=29 kind14=30 kind15=31")
        << g.naam;
    // What did not fit points at nothing that does not list it.
    EXPECT_EQ(persoon(3), "ouders=2") << g.naam;
    EXPECT_EQ(persoon(32), "") << g.naam;
    EXPECT_EQ(persoon(33), "") << g.naam;
    EXPECT_EQ(relatie(6), "man=2") << g.naam;
    EXPECT_EQ(relatie(7), "") << g.naam;
    Regels verwacht = {
        "P-I1 - Meer dan 5 relaties: relatie niet opgeslagen, en de persoon niet als partner in de relatie: "
        "INDI-FAMS : @F6@",
        "R-F1 - Meer dan 29 kinderen: kind niet opgeslagen, en de relatie niet als ouders van het kind: FAM-CHIL : "
        "@I31@",
        "R-F1 - Meer dan 29 kinderen: kind niet opgeslagen, en de relatie niet als ouders van het kind: FAM-CHIL : "
        "@I32@"};
    if (g.verspreid) {
      const std::string samen =
          " - Kruisverwijzing al gebruikt, het record is samengevoegd met het eerdere record ervan: ";
      verwacht.insert(verwacht.begin() + 1, "R-F1" + samen + "FAM : @F1@");
      verwacht.insert(verwacht.begin(), "P-I1" + samen + "INDI : @I1@");
    }
    EXPECT_EQ(log(), logRegels(verwacht)) << g.naam;
    EXPECT_EQ(verwijzingen(), Regels{}) << g.naam;
  }
}

// Files that once made the import write past a table (found by fuzzing
// under AddressSanitizer): each is imported, or refused, with no message
// but the limits' own, and leaves record files in which the program's checks
// find no link that does not go both ways.
TEST_F(GedcomImport, BestandenDieOoitEenTabelOverschreden) {
  const std::filesystem::path map = std::filesystem::path(std::getenv("MV77_TEST_SOURCE")) / "exchange/crashes";
  ASSERT_TRUE(std::filesystem::is_directory(map));
  testsupport::Bevestiger gebruiker;
  forms::SetBackend(&gebruiker);
  for (const auto& bestand : std::filesystem::directory_iterator(map)) {
    if (bestand.path().extension() == ".md") continue;
    nieuweSet();
    std::ifstream in(bestand.path(), std::ios::binary);
    const GedcomUitkomst uitkomst = importeer({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    const std::string naam = bestand.path().filename().string();
    // A file that ends without its trailer is one that broke off; what
    // follows a trailer is not read.
    EXPECT_TRUE(
        uitkomst.soort == Soort::Voltooid || uitkomst.soort == Soort::Geweigerd ||
        (uitkomst.soort == Soort::Onvolledig && (uitkomst.melding.starts_with("Het bestand eindigt op regel ") ||
                                                 uitkomst.melding.starts_with("Na 0 TRLR staat vanaf regel "))))
        << naam << ": " << uitkomst.melding;
    for (const std::string& melding : gebruiker.meldingen) {
      EXPECT_TRUE(melding.starts_with("Meer dan 5 relaties voor Persoon ") ||
                  melding.starts_with("Meer dan 29 kinderen voor Relatie "))
          << naam << ": " << melding;
    }
    gebruiker.meldingen.clear();
    EXPECT_EQ(verwijzingen(), Regels{}) << naam;
  }
  forms::SetBackend(&backend);
}

// Only the surname's prefix of a SPFX line that the surname does not begin
// with already is put in front of it, whether the SPFX comes before or after
// the SURN line.
TEST_F(GedcomImport, VoorvoegselVoorDeAchternaam) {
  const std::pair<Regels, const char*> gevallen[] = {
      {{"1 NAME Jan /van den Berg/", "2 GIVN Jan", "2 SURN Berg", "2 SPFX van den"}, "van den Berg"},
      {{"1 NAME Jan /van den Berg/", "2 GIVN Jan", "2 SURN van den Berg", "2 SPFX van den"}, "van den Berg"},
      {{"1 NAME Pieter /ter Horst/", "2 SPFX ter", "2 SURN Horst"}, "ter Horst"},
      {{"1 NAME Pieter /Horst/", "2 SPFX ter"}, "ter Horst"},
      {{"1 NAME Pieter /ter Horst/", "2 SPFX ter"}, "ter Horst"},
      {{"1 NAME Kees /Van Dam/", "2 SPFX van"}, "Van Dam"},
      {{"1 NAME Kees /Terhorst/", "2 SPFX ter"}, "ter Terhorst"},
      {{"1 NAME Kees /Ancona/", "2 SPFX d'"}, "d' Ancona"},
      {{"1 NAME Kees /d'Ancona/", "2 SPFX d'"}, "d'Ancona"},
      {{"1 NAME Kees /Horst/", "2 SPFX"}, "Horst"},
      // A surname that begins with "@" is written with that sign doubled.
      {{"1 NAME Kees /@Horst/", "2 SURN @@Horst"}, "@Horst"},
  };
  for (const auto& [regels, achternaam] : gevallen) {
    nieuweSet();
    Regels bestand = {"0 HEAD", "0 @I1@ INDI"};
    bestand.insert(bestand.end(), regels.begin(), regels.end());
    bestand.push_back("0 TRLR");
    std::string tekst;
    for (const std::string& r : bestand) tekst += r + "\n";
    importeer(tekst);
    const std::string gelezen = persoon(2);
    EXPECT_EQ(gelezen.substr(0, gelezen.find(" voornaam=")), std::string("achternaam=") + achternaam) << regels[0];
    EXPECT_EQ(log(), logRegels({})) << regels[0];
  }
}

// A NAME without slashes is the surname, unless GIVN or SURN lines under it
// spell it: then those give the names, and where only one is given, the
// words of the NAME it does not hold are the other. A word of the NAME that
// neither name then holds is logged.
TEST_F(GedcomImport, EenNaamZonderStrepenDoorZijnDelen) {
  const std::string nietGeheel =
      "P-I1 - Naam zonder \"/\" niet geheel overgenomen, GIVN en SURN geven de namen: INDI-NAME : ";
  const std::string edouard =
      "\xC3\x89"
      "douard";
  const std::string opgeslagen =
      "\x90"
      "douard";  // as the record files hold it
  const struct {
    Regels regels;
    std::string velden;  // person 2 afterwards
    Regels log;
  } gevallen[] = {
      {{"1 NAME " + edouard, "2 GIVN " + edouard}, "voornaam=" + opgeslagen, {}},
      {{"1 NAME " + edouard}, "achternaam=" + opgeslagen, {}},
      {{"1 NAME " + edouard, "2 GIVN"}, "achternaam=" + opgeslagen, {}},
      {{"1 NAME Jansen", "2 SURN Jansen"}, "achternaam=Jansen", {}},
      {{"1 NAME Jan Jansen", "2 GIVN Jan", "2 SURN Jansen"}, "achternaam=Jansen voornaam=Jan", {}},
      {{"1 NAME Jan /", "2 GIVN Jan"}, "voornaam=Jan", {}},
      {{"1 NAME Anna van den Berg", "2 GIVN Anna", "2 SPFX van den", "2 SURN Berg"},
       "achternaam=van den Berg voornaam=Anna",
       {}},
      {{"1 NAME Jan Jansen", "2 GIVN Jan"}, "achternaam=Jansen voornaam=Jan", {}},
      {{"1 NAME Jan Smit", "2 SURN Smit"}, "achternaam=Smit voornaam=Jan", {}},
      {{"1 NAME Smit  Jan Pieter", "2 SURN Smit"}, "achternaam=Smit voornaam=Jan Pieter", {}},
      {{"1 NAME Anna van den Berg", "2 SPFX van den", "2 SURN Berg"}, "achternaam=van den Berg voornaam=Anna", {}},
      {{"1 NAME Anna van den Berg", "2 GIVN Anna", "2 SPFX van den"}, "achternaam=van den Berg voornaam=Anna", {}},
      // A part that the NAME does not hold leaves the other empty.
      {{"1 NAME Jan Smit", "2 SURN Smid"}, "achternaam=Smid", {nietGeheel + "Jan Smit"}},
      {{"1 NAME Jan Smit", "2 GIVN Johannes"}, "voornaam=Johannes", {nietGeheel + "Jan Smit"}},
      {{"1 NAME Berg", "2 SPFX van den"}, "achternaam=van den Berg", {}},
      // With slashes the pieces replace what they name, as before.
      {{"1 NAME Jan /Jansen/", "2 GIVN Johannes"}, "achternaam=Jansen voornaam=Johannes", {}},
  };
  for (const auto& g : gevallen) {
    nieuweSet();
    Regels bestand = {"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI"};
    bestand.insert(bestand.end(), g.regels.begin(), g.regels.end());
    bestand.push_back("0 TRLR");
    std::string tekst;
    for (const std::string& r : bestand) tekst += r + "\n";
    importeer(tekst);
    EXPECT_EQ(persoon(2), g.velden) << g.regels[0];
    EXPECT_EQ(log(), logRegels(g.log)) << g.regels[0];
  }
}

// A NOTE that points at a note record gives the record's text, with its CONT
// and CONC lines, as a note at that place would, whether the record stands
// before or after it; a pointer to no note record is logged.
TEST_F(GedcomImport, NotitierecordsGevenHunTekst) {
  importeer(ged({"0 HEAD",
                 "0 @N1@ NOTE Eerste regel",
                 "1 CONT tweede",
                 "1 CONC regel",
                 "0 @I1@ INDI",
                 "1 NAME Jan /Jansen/",
                 "1 NOTE @N1@",
                 "1 BIRT",
                 "2 DATE 1850",
                 "2 NOTE @N2@",
                 "1 NOTE @N9@",
                 "1 EVEN",
                 "2 NOTE @N2@",
                 "1 NOTE @@ is een apenstaart",
                 "2 CONT @@ ook hier",
                 "0 @F1@ FAM",
                 "1 HUSB @I1@",
                 "1 NOTE @N1@",
                 "0 @N2@ NOTE",
                 "1 CONC Bij de ",
                 "1 CONC geboorte",
                 "0 @S1@ SOUR",
                 "1 NOTE @N8@",
                 "0 TRLR"}));
  EXPECT_EQ(opmerkingen(), (Regels{
                               "rubriek=4096 bij=2 prog=23 volg=0 zelfde=3 tekst=Eerste regel tweederegel",
                               "rubriek=8 bij=2 prog=23 volg=0 zelfde=4 tekst=Bij de geboorte",
                               "rubriek=4096 bij=2 prog=23 volg=0 zelfde=5 tekst=INDI-EVEN-NOTE : Bij de geboorte",
                               "rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 tekst=@ is een apenstaart @ ook hier",
                               "rubriek=-256 bij=2 prog=23 volg=0 zelfde=0 tekst=Eerste regel tweederegel",
                           }));
  // The note in the source record is dropped, as any note there is.
  EXPECT_EQ(log(), logRegels({"P-I1 - Verwijzing niet gevonden: INDI-NOTE : @N9@"}));
}

TEST_F(GedcomImport, NotitiesWordenOpmerkingenOpHunVeld) {
  std::string lang;
  for (int k = 1; k <= 82; ++k) lang += "woordnr" + std::string(k < 10 ? "00" : "0") + std::to_string(k) + " ";
  std::string stuk(100, 'x');
  importeer(ged({"0 HEAD",
                 "1 NOTE over de kop",
                 "0 @I1@ INDI",
                 "1 NAME Jan /Jansen/",
                 "1 NOTE abc",
                 "2 CONT def",
                 "2 CONC ghi",
                 "1 ADDR Kerkstraat 1",
                 "2 CONT Amsterdam",
                 "1 BIRT",
                 "2 DATE 1850",
                 "2 SOUR @S1@",
                 "1 BURI",
                 "2 NOTE Onder begrafenis",
                 "1 ADOP",
                 "2 DATE ABT 1850",
                 "1 OCCU Bakker",
                 "2 NOTE " + lang,
                 "1 RESI",
                 "2 CONT verloren",
                 "0 @F1@ FAM",
                 "1 HUSB @I1@",
                 "1 DIV",
                 "2 NOTE reden",
                 "2 DATE 1900",
                 "3 NOTE datum",
                 "0 @S1@ SOUR",
                 "1 TITL Doopboek",
                 "1 NOTE in bron",
                 "0 @I2@ INDI",
                 "1 NOTE " + stuk,
                 "0 TRLR"}));

  Regels verwacht = {
      "rubriek=4096 bij=2 prog=23 volg=0 zelfde=3 tekst=abc defghi",
      "rubriek=4096 bij=2 prog=23 volg=0 zelfde=4 tekst=Adres: Kerkstraat 1 Amsterdam",
      "rubriek=8 bij=2 prog=23 volg=0 zelfde=5 tekst=Bron: Doopboek",
      "rubriek=4096 bij=2 prog=23 volg=0 zelfde=6 tekst=Onder begrafenis",
      "rubriek=4096 bij=2 prog=23 volg=0 zelfde=7 tekst=Adoptie: C 00-00-1850",
  };
  // Ten lines of seven words, each broken at a blank; the rest is lost.
  for (int regel = 0; regel < 10; ++regel) {
    std::string tekst;
    for (int w = regel * 7 + 1; w <= regel * 7 + 7; ++w) {
      tekst += (tekst.empty() ? "" : " ") + ("woordnr" + std::string(w < 10 ? "00" : "0") + std::to_string(w));
    }
    verwacht.push_back("rubriek=2048 bij=2 prog=23 volg=" + std::to_string(regel < 9 ? 8 + regel : 0) +
                       " zelfde=0 tekst=" + tekst);
  }
  verwacht.push_back("rubriek=-256 bij=2 prog=23 volg=0 zelfde=18 tekst=Opm_Scheiding: reden");
  verwacht.push_back("rubriek=-256 bij=2 prog=23 volg=0 zelfde=0 tekst=Opm_Datum_Scheiding: datum");
  // A stretch without a blank is cut at 80, nothing lost; the log says so.
  verwacht.push_back("rubriek=4096 bij=3 prog=23 volg=20 zelfde=0 tekst=" + stuk.substr(0, 80));
  verwacht.push_back("rubriek=4096 bij=3 prog=23 volg=0 zelfde=0 tekst=" + stuk.substr(80));
  EXPECT_EQ(opmerkingen(), verwacht);
  // The family that names him as its man is his.
  EXPECT_EQ(persoon(2), "achternaam=Jansen voornaam=Jan geb=00-00-1850 rel1=2 beroep=Bakker opm=2 opmcode=6152");
  EXPECT_EQ(persoon(3), "opm=19 opmcode=4096");
  EXPECT_EQ(relatie(2), "man=2 khuw=00-00-1900 opm=17 opmcode=-256 sch=S");
  std::string weg;
  for (int w = 71; w <= 82; ++w) weg += (weg.empty() ? "woordnr0" : " woordnr0") + std::to_string(w);
  EXPECT_EQ(log(), logRegels({"P-I1 - Onbekende tag: INDI-ADOP-DATE : ABT 1850", "P-I1 - Onbekende tag: INDI-RESI : ",
                              "P-I1 - Notitie opgeslagen als algemene opmerking: INDI-BURI-NOTE : Onder begrafenis",
                              "P-I1 - Opmerking langer dan 10 regels, weggelaten: " + weg,
                              "Vervolgregels worden alleen voor NOTES ondersteund...", "P-I1\tINDI-RESI-CONT\tverloren",
                              "P-I2 - Woord langer dan een regel van 80 tekens, met een spatie gesplitst: " + stuk}));
}

// A note on a family's event goes to the field its line fills: under DATE
// or PLAC to that date or place, directly under the event (where Gramps
// writes the notes of an event's date, as pointers to note records) to the
// event's date. A note that still has no field of its own is a general
// remark, and the log says so.
TEST_F(GedcomImport, NotitiesBijDeGebeurtenissenVanEenGezin) {
  const std::string tekst = "Uit het register";
  const struct {
    Regels regels;  // of the record (a family's for a negative rubriek)
    int16_t rubriek;
    std::string opgeslagen;
    Regels log = {};
  } rijen[] = {
      {{"1 MARB", "2 DATE 1 APR 1874", "2 PLAC Ede", "2 NOTE @N1@"}, -2, tekst},
      {{"1 ENGA", "2 NOTE @N1@"}, -2, tekst},
      {{"1 MARL", "2 NOTE @N1@"}, -2, tekst},
      {{"1 ENGA", "2 PLAC Ede", "3 NOTE @N1@"}, -1, tekst},
      {{"1 MARR", "2 DATE 1 MAY 1874", "2 PLAC Ede", "2 NOTE @N1@"}, -8, tekst},
      {{"1 MARC", "2 NOTE @N1@"}, -8, tekst},
      {{"1 MARS", "2 NOTE @N1@"}, -8, tekst},
      {{"1 ORDI", "2 NOTE @N1@"}, -64, tekst},
      {{"1 DIVF", "2 DATE 1890", "2 NOTE @N1@"}, -64, tekst},
      {{"1 DIV", "2 NOTE @N1@"}, -256, "Opm_Scheiding: " + tekst},
      {{"1 RESI", "2 NOTE @N1@"},
       -256,
       tekst,
       {"R-F1 - Onbekende tag: FAM-RESI : ",
        "R-F1 - Notitie opgeslagen als algemene opmerking: FAM-RESI-NOTE : " + tekst}},
      {{"1 BURI", "2 NOTE @N1@"},
       4096,
       tekst,
       {"P-I1 - Notitie opgeslagen als algemene opmerking: INDI-BURI-NOTE : " + tekst}},
  };
  for (const auto& rij : rijen) {
    SCOPED_TRACE(rij.regels[0] + " " + rij.regels.back());
    nieuweSet();
    std::string bestand = ged({"0 HEAD", "0 @N1@ NOTE " + tekst, rij.rubriek < 0 ? "0 @F1@ FAM" : "0 @I1@ INDI"});
    for (const std::string& r : rij.regels) bestand += r + "\n";
    importeer(bestand + "0 TRLR\n");
    EXPECT_EQ(opmerkingen(), Regels{"rubriek=" + std::to_string(rij.rubriek) +
                                    " bij=2 prog=23 volg=0 zelfde=0 tekst=" + rij.opgeslagen});
    EXPECT_EQ(log(), logRegels(rij.log));
  }
}

// A year before Christ is stored as the same year, and the log says so.
TEST_F(GedcomImport, EenDatumVoorChristusStaatInHetLog) {
  importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 BIRT", "2 DATE 753 B.C.", "1 DEAT", "2 DATE 12 MAR 100 BCE", "1 BURI",
                 "2 DATE 1850", "0 TRLR"}));
  EXPECT_EQ(persoon(2), "geb=00-00-0753 ovl=12-03-0100 begr=00-00-1850");
  EXPECT_EQ(log(), logRegels({"P-I1 - Datum voor Christus, opgeslagen als jaar na Christus: 753 B.C.",
                              "P-I1 - Datum voor Christus, opgeslagen als jaar na Christus: 12 MAR 100 BCE"}));
}

struct Weigering {
  const char* naam;
  std::string inhoud;
  std::string melding;
};

// The text of a file as UTF-16 (its characters are those of code page
// 1252 below 256), in either byte order, with or without the byte-order
// mark.
std::string utf16(const std::string& tekst, bool littleEndian, bool bom) {
  std::string bytes;
  auto teken = [&](unsigned char c1, unsigned char c2) {
    bytes += static_cast<char>(littleEndian ? c2 : c1);
    bytes += static_cast<char>(littleEndian ? c1 : c2);
  };
  if (bom) teken(0xFE, 0xFF);
  for (char c : tekst) teken(0, static_cast<unsigned char>(c));
  return bytes;
}

const char* const kMislukt = "\r\nImporteren mislukt: er is niets toegevoegd";

// A file the import cannot take changes nothing in the set: one message
// (exclamation style) says what and where, and that nothing was added; the
// log says the same.
TEST_F(GedcomImport, EenGeweigerdBestandVeranderdtNietsAanDeSet) {
  std::string diep = ged({"0 HEAD", "0 @I1@ INDI", "1 A", "2 B", "3 C", "4 D", "5 E", "6 F", "7 G", "8 H", "9 I",
                          "10 J", "11 K", "0 TRLR"});
  const std::string persoon = ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Jos\xE9 /Smit/", "0 TRLR"});
  const std::string utf16Melding = "GEDCOM Fout: het bestand is in UTF-16 opgeslagen; sla het op als UTF-8 of ANSEL";
  const Weigering gevallen[] = {
      {"leeg", "", "GEDCOM Fout: Leeg bestand"},
      {"alleen lege regels", "\n  \r\n\t\n", "GEDCOM Fout: Leeg bestand"},
      {"geen header", ged({"0 @I1@ INDI", "0 TRLR"}), "Fout: Header van GEDCOM-bestand niet gevonden op regel 1"},
      {"twee headers", ged({"0 HEAD", "0 @I1@ INDI", "0 @F1@ FAM", "0 HEAD", "0 TRLR"}),
       "GEDCOM Fout: bestand heeft 2 headers op regel 4"},
      {"regel zonder level", ged({"0 HEAD", "0 @I1@ INDI", "1NAME", "0 TRLR"}),
       "GEDCOM Fout: Regel begint niet met een levelnummer op regel 3"},
      {"onjuist level na lege regels", ged({"0 HEAD", "", "0 @I1@ INDI", "   ", "-1 NAME Jan"}),
       "GEDCOM Fout: Onjuist levelnummer op regel 5"},
      {"level boven 10", diep, "GEDCOM Fout: Levelnummer hoger dan 10 op regel 13"},
      {"met byte-order mark zonder header", "\xEF\xBB\xBF" + ged({"1 NAME x"}),
       "Fout: Header van GEDCOM-bestand niet gevonden op regel 1"},
      {"INDI zonder verwijzing", ged({"0 HEAD", "0 @I1@ INDI", "0 INDI", "0 TRLR"}),
       "GEDCOM Fout: INDI zonder kruisverwijzing op regel 3"},
      {"FAM zonder verwijzing", ged({"0 HEAD", "0 @I1@ INDI", "0 @@ FAM", "0 TRLR"}),
       "GEDCOM Fout: FAM zonder kruisverwijzing op regel 3"},
      {"UTF-16 LE met byte-order mark", utf16(persoon, true, true), utf16Melding},
      {"UTF-16 BE met byte-order mark", utf16(persoon, false, true), utf16Melding},
      {"UTF-16 LE zonder byte-order mark", utf16(persoon, true, false), utf16Melding},
      {"UTF-16 BE zonder byte-order mark", utf16(persoon, false, false), utf16Melding},
  };
  for (const Weigering& g : gevallen) {
    nieuweSet();
    GedcomUitkomst uitkomst = importeer(g.inhoud);
    EXPECT_EQ(uitkomst.soort, Soort::Geweigerd) << g.naam;
    EXPECT_EQ(uitkomst.melding, g.melding + kMislukt) << g.naam;
    EXPECT_EQ(uitkomst.stijl, forms::vbExclamation) << g.naam;
    EXPECT_TRUE(meldingen().empty()) << g.naam;
    EXPECT_EQ(personen(), 0) << g.naam;
    EXPECT_EQ(relaties(), 0) << g.naam;
    EXPECT_EQ(log(), g.melding + kMislukt + "\r\n") << g.naam;
  }
}

// UTF-8 is known by its byte-order mark and by the CHAR value in any letter
// case, with or without the dash. Where the mark and the header's CHAR line
// disagree, the bytes decide: UTF-8 throughout is read as the mark says,
// anything else as the header says, and the log says which was taken when
// the two read the file differently. Lines that are empty or hold only
// blanks are skipped.
TEST_F(GedcomImport, Utf8WordtHerkendEnLegeRegelsOvergeslagen) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string utf8 = "Jos\xC3\xA9 /M\xC3\xBCller/";
  const std::string tegen =
      "H-Header - Byte-order mark (UTF-8) en tekenset in de header (CHAR ANSEL) spreken elkaar tegen; het bestand is ";
  struct Geval {
    const char* naam;
    std::string begin;  // the byte-order mark, or nothing
    std::string kop;    // the header's CHAR line, or nothing
    std::string waarde = "Jos\xC3\xA9 /M\xC3\xBCller/";
    std::string voornaam = "Jos\xE9";  // as read
    std::string achternaam = "M\xFCller";
    Regels log = {};
  };
  const Geval gevallen[] = {
      {"mark zonder CHAR", bom, ""},
      {"mark en UTF-8", bom, "1 CHAR UTF-8"},
      {"mark en ANSEL, UTF-8: de mark",
       bom,
       "1 CHAR ANSEL",
       utf8,
       "Jos\xE9",
       "M\xFCller",
       {tegen + "geldige UTF-8 en is als UTF-8 gelezen, zoals de byte-order mark zegt"}},
      {"mark en ANSEL, ANSEL: de header",
       bom,
       "1 CHAR ANSEL",
       "Jos\xE2"
       "e /M\xE8uller/",
       "Jos\xE9",
       "M\xFCller",
       {tegen + "geen geldige UTF-8 en is gelezen zoals de header zegt"}},
      {"mark en ANSEL, alleen ASCII: geen verschil", bom, "1 CHAR ANSEL", "Jan /Smit/", "Jan", "Smit"},
      {"utf-8", "", "1 CHAR utf-8"},
      {"UTF8", "", "1 CHAR UTF8"},
      {"Utf8", "", "1 CHARSET Utf8"},
      {"ANSI zonder mark: zoals gelezen",
       "",
       "1 CHAR ANSI",
       utf8,
       "Jos\xC3\xA9",
       "M\xC3\xBCller",
       {"H-Header - De bytes van het bestand zien eruit als UTF-8, maar het is gelezen zoals de header zegt: HEAD-CHAR "
        ": ANSI",
        "P-I1 - Tekens die niet kunnen worden opgeslagen, benaderd: INDI-NAME : " + utf8}},
  };
  for (const Geval& g : gevallen) {
    nieuweSet();
    const Regels regels = {"0 HEAD", g.kop, "", "0 @I1@ INDI", " \t ", "1 NAME " + g.waarde, "0 TRLR"};
    std::string tekst = g.begin;
    for (const std::string& r : regels) tekst += r + "\r\n";
    EXPECT_EQ(importeer(tekst).soort, Soort::Voltooid) << g.naam;
    EXPECT_EQ(persoon(2), "achternaam=" + WindowsNaarDos(g.achternaam) + " voornaam=" + WindowsNaarDos(g.voornaam))
        << g.naam;
    EXPECT_EQ(log(), logRegels(g.log)) << g.naam;
  }
}

TEST_F(GedcomImport, MeerRecordsDanDeSetKanBevattenWordtGeweigerd) {
  // A person file whose last record is 32767 - n has room for n persons more.
  const auto ruimteVoor = [&](int n) {
    nieuweSet();
    const int laatste = 32767 - n;
    std::string admin(128, '\0');
    ASSERT_TRUE(files::Get(1, 1, admin.data()).ok());
    admin[55] = static_cast<char>((laatste - 1) & 0xFF);
    admin[56] = static_cast<char>((laatste - 1) >> 8);
    put(1, 1, admin);
    std::string record(128, ' ');
    record[83] = 'M';
    put(1, laatste, record);
  };
  ruimteVoor(1);
  const std::string teVeel =
      "Het bestand bevat meer personen of relaties dan de bestandenset kan bevatten: 2 personen en 0 relaties "
      "(vervolgrecords meegeteld), er is plaats voor 1 persoon en 32766 relaties";
  GedcomUitkomst uitkomst = importeer(ged({"0 HEAD", "0 @I1@ INDI", "0 @I2@ INDI", "0 TRLR"}));
  EXPECT_EQ(uitkomst.soort, Soort::Geweigerd);
  EXPECT_EQ(uitkomst.melding, teVeel + kMislukt);
  EXPECT_EQ(personen(), 32765);

  uitkomst =
      importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F2@", "1 FAMS @F3@", "1 FAMS @F4@", "0 TRLR"}));
  EXPECT_EQ(uitkomst.soort, Soort::Geweigerd) << "the continuation record needs a number too";
  EXPECT_EQ(personen(), 32765);

  // The two records of I1 are one person.
  uitkomst = importeer(ged(
      {"0 HEAD", "0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F2@", "0 @I1@ INDI", "1 FAMS @F3@", "1 FAMS @F4@", "0 TRLR"}));
  EXPECT_EQ(uitkomst.soort, Soort::Geweigerd) << "the relations of both records make one continuation record";
  EXPECT_EQ(personen(), 32765);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(GedcomImport, EenOntbrekendBestandLaatHetVorigeLogStaan) {
  std::ofstream(tekstDir_ + "/GEDCOM.LOG") << "vorige";
  GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("BESTAATNIET.GED", *std::make_unique<gedcom::GedcomVoortgang>());
  EXPECT_EQ(uitkomst.soort, Soort::Fout);
  EXPECT_EQ(uitkomst.fout.number, files::kFileNotFound);
  EXPECT_EQ(uitkomst.logPad, "");
  EXPECT_EQ(log(), "vorige");
}

// A pipe or a device chosen as the GEDCOM file is refused at once, as a
// file that cannot be read: nothing waits on the pipe, nothing of the
// device fills memory, and the log of an earlier import stays.
TEST_F(GedcomImport, EenPijpOfApparaatWordtMeteenGeweigerd) {
  std::ofstream(tekstDir_ + "/GEDCOM.LOG") << "vorige";
  ASSERT_EQ(::mkfifo((dir / "PIJP.GED").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "NUL.GED");
  for (const char* naam : {"PIJP.GED", "NUL.GED"}) {
    SCOPED_TRACE(naam);
    ImpGedcom& venster = forms::get<ImpGedcom>();
    venster.Bestandsnaam.SetText(dir / naam);
    venster.OKButton.SetEnabled(true);
    backend.AnswerMessage(forms::vbOK);
    backend.Queue({headless::Click("BackButton")});  // the viewer, with no log to show
    ::alarm(10);
    venster.OKButton.Press();
    ::alarm(0);
    EXPECT_EQ(meldingen(),
              (std::vector<testsupport::Melding>{{"Leesfout: Fout bij toegang tot pad/bestand", forms::vbCritical}}));
    EXPECT_EQ(log(), "vorige");
    EXPECT_EQ(personen(), 0);
    forms::UnloadAll();
  }
}

// A log that cannot be made stops the import before anything is read, and
// says it is the log that failed.
TEST_F(GedcomImport, EenLogDatNietKanWordenAangemaaktStoptVoorHetBegin) {
  std::filesystem::remove_all(tekstDir_);
  const GedcomUitkomst uitkomst = importeer(ged({"0 HEAD", "0 @I1@ INDI", "0 TRLR"}));
  EXPECT_EQ(uitkomst.soort, Soort::Fout);
  EXPECT_TRUE(uitkomst.logFout);
  EXPECT_EQ(personen(), 0);
}

// The window after a log that cannot be made: the message says so, and the
// earlier log under that name is not shown as this import's.
TEST_F(GedcomImport, HetVensterToontGeenLogVanEenEerdereImport) {
  std::ofstream(tekstDir_ + "/GEDCOM.LOG") << "vorige";
  dir.write("IN.GED", ged({"0 HEAD", "0 @I1@ INDI", "0 TRLR"}));
  files::faults::FailOnFile("GEDCOM.LOG", files::faults::Op::Open, files::kPermissionDenied);
  HM().TekstFile = "";
  ImpGedcom& venster = forms::get<ImpGedcom>();
  venster.Bestandsnaam.SetText("IN.GED");
  venster.OKButton.SetEnabled(true);
  backend.AnswerMessage(forms::vbOK);
  venster.OKButton.Press();
  files::faults::Clear();
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(
      backend.Messages()[0].text.rfind("Het logbestand " + tekstDir_ + "/GEDCOM.LOG kan niet worden aangemaakt", 0), 0u)
      << backend.Messages()[0].text;
  EXPECT_EQ(HM().TekstFile, "") << "no viewer";
  EXPECT_EQ(log(), "vorige");
  EXPECT_EQ(personen(), 0);
  forms::UnloadAll();
}

// A file that ends without its trailer broke off (a copy or a download cut
// short): what was read is kept, its last record and note as any other, a
// last line cut off after its level is left unread, and a record whose tag
// was cut is the INDI or FAM it begins, so that the links to it hold. The
// log and the closing message say where the file ends, and that it may be
// incomplete.
TEST_F(GedcomImport, EenAfgebrokenBestandHoudtWatErIsGelezen) {
  const Regels gezin = {
      "0 HEAD",      "0 @I1@ INDI", "1 NAME Jan /Jansen/",  "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Marie /Smit/",
      "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME Kees /Jansen/", "1 FAMC @F1@"};
  const std::string kop = "Het bestand eindigt op regel ";
  const std::string onvolledig = " zonder 0 TRLR: het is afgebroken en kan onvolledig zijn; de laatste regel ";
  const struct {
    const char* naam;
    Regels regels;        // after the family's persons, the last one without its line end
    std::string relatie;  // relation 2
    std::string persoon;  // person 2
    Regels log;           // before the closing lines
    std::string einde;    // the closing line after "Het bestand eindigt op regel "
  } gevallen[] = {
      {"after a whole line of a family",
       {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR", "2 DATE 1 MAY 1875", "2 PLAC Ede", "1 CHIL @I3@", ""},
       "man=2 vrouw=3 whuw=01-05-1875 whuwplaats=2 kind1=4",
       "achternaam=Jansen voornaam=Jan rel1=2",
       {},
       "17" + onvolledig + "(R-F1): 1 CHIL @I3@"},
      {"after the level of a line",
       {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR", "2 DATE 1 MAY 1875", "2 PLAC Ede", "1"},
       "man=2 vrouw=3 whuw=01-05-1875 whuwplaats=2 kind1=4",
       "achternaam=Jansen voornaam=Jan rel1=2",
       {},
       "17" + onvolledig + "(R-F1) houdt op na het levelnummer en is niet ingelezen: 1"},
      {"inside a value, read as far as it goes",
       {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 1 MAY 18"},
       "man=2 vrouw=3 kind1=4",
       "achternaam=Jansen voornaam=Jan rel1=2",
       {"R-F1 - Onbekende datum: 1 MAY 18"},
       "14" + onvolledig + "(R-F1): 2 DATE 1 MAY 18"},
      {"inside the tag of the family's line",
       {"0 @F1@ FA"},
       "man=2 vrouw=3 kind1=4",
       "achternaam=Jansen voornaam=Jan rel1=2",
       {},
       "11" + onvolledig + "(R-F1) is gelezen als FAM: 0 @F1@ FA"},
      {"with the last record's note",
       {"0 @F1@ FAM", "1 HUSB @I1@", "0 @I4@ INDI", "1 NAME Piet /Jansen/", "1 NOTE laatste"},
       "man=2 vrouw=3 kind1=4",
       "achternaam=Jansen voornaam=Jan rel1=2",
       {},
       "15" + onvolledig + "(P-I4): 1 NOTE laatste"},
      {"inside a character of a UTF-8 file",
       {"0 @F1@ FAM", "1 HUSB @I1@", "0 @I4@ INDI", "1 NAME Ren\xC3\xA9 /Smit/", "1 OCCU caf\xC3"},
       "man=2 vrouw=3 kind1=4",
       "achternaam=Jansen voornaam=Jan rel1=2",
       {"H-Header - Geen tekenset in de header; het bestand is als UTF-8 gelezen",
        "P-I4 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": INDI-OCCU : caf?"},
       "15" + onvolledig + "(P-I4): 1 OCCU caf?"},
  };
  for (const auto& g : gevallen) {
    nieuweSet();
    Regels regels = gezin;
    regels.insert(regels.end(), g.regels.begin(), g.regels.end());
    std::string tekst = ged(std::initializer_list<std::string>{});
    for (size_t i = 0; i < regels.size(); ++i) tekst += regels[i] + (i + 1 < regels.size() ? "\r\n" : "");
    const GedcomUitkomst uitkomst = importeer(tekst);
    const std::string melding = kop + g.einde + "\r\nImporteren voltooid met fouten";
    EXPECT_EQ(uitkomst.soort, Soort::Onvolledig) << g.naam;
    EXPECT_EQ(uitkomst.melding, melding) << g.naam;
    std::string verwacht;
    for (const std::string& r : g.log) verwacht += r + "\r\n";
    EXPECT_EQ(log(), verwacht + melding + "\r\n") << g.naam;
    EXPECT_EQ(relatie(2), g.relatie) << g.naam;
    EXPECT_EQ(persoon(2), g.persoon) << g.naam;
  }
  // The last record and its note are written as any other.
  EXPECT_EQ(persoon(5), "achternaam=Smit voornaam=Ren\x82 beroep=caf?");
  nieuweSet();
  importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Jan /Jansen/", "1 NOTE laatste"}));
  EXPECT_EQ(persoon(2), "achternaam=Jansen voornaam=Jan opm=2 opmcode=4096");
  EXPECT_EQ(opmerkingen(), (Regels{"rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 tekst=laatste"}));
  // The end-of-file mark of DOS after the trailer is no part of it.
  for (const char* einde : {"0 TRLR\x1A", "0 TRLR\r\n\x1A"}) {
    EXPECT_EQ(importeer("0 HEAD\r\n0 @I1@ INDI\r\n" + std::string(einde)).melding, "Importeren voltooid") << einde;
  }
  // What follows the trailer (two files joined into one) is not read, and
  // the closing lines say where it begins.
  nieuweSet();
  const GedcomUitkomst samengevoegd = importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Jan /Jansen/", "0 TRLR", "",
                                                     "0 HEAD", "0 @I1@ INDI", "1 NAME Piet /Smit/", "0 TRLR"}));
  const std::string naTrlr =
      "Na 0 TRLR staat vanaf regel 6 nog tekst, die niet is ingelezen: 0 HEAD\r\n"
      "Importeren voltooid met fouten: niet alles is overgenomen";
  EXPECT_EQ(samengevoegd.melding, naTrlr);
  EXPECT_EQ(log(), naTrlr + "\r\n");
  EXPECT_EQ(persoon(2), "achternaam=Jansen voornaam=Jan");
  EXPECT_EQ(personen(), 1);
}

TEST_F(GedcomImport, CrLfEnCrLfGevenDezelfdeBestanden) {
  std::initializer_list<std::string> regels = {
      "0 HEAD",     "0 @I1@ INDI", "1 NAME Jan /Jansen/", "1 BIRT",     "2 DATE 1 JAN 1850", "2 PLAC Ede",
      "1 NOTE een", "2 CONT twee", "1 FAMS @F1@",         "0 @F1@ FAM", "1 HUSB @I1@",       "0 TRLR"};
  std::vector<std::string> uitkomsten;
  for (const char* einde : {"\r", "\n", "\r\n"}) {
    nieuweSet();
    importeer(ged(regels, einde));
    uitkomsten.push_back(dir.read(kPrs) + dir.read(kRlt) + dir.read(kOpm) + dir.read(kPlt) + log());
  }
  EXPECT_EQ(persoon(2), "achternaam=Jansen voornaam=Jan geb=01-01-1850 gebplaats=2 rel1=2 opm=2 opmcode=4096");
  EXPECT_EQ(opmerking(2), "rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 tekst=een twee");
  EXPECT_EQ(uitkomsten[0], uitkomsten[1]);
  EXPECT_EQ(uitkomsten[0], uitkomsten[2]);
}

struct Tekenset {
  const char* naam;
  std::string kop;  // what comes before the person
  std::string naamRegel;
  std::string notitie;
  const char* voornaam;  // as stored, code page 437
  const char* achternaam;
  const char* opmerking;
};

TEST_F(GedcomImport, TekensetsWordenOmgezet) {
  const Tekenset gevallen[] = {
      {"ANSEL", "1 CHAR ANSEL",
       "Ren\xE2"
       "e /M\xE8uller/",
       "Caf\xE2"
       "e",
       "Ren\x82", "M\x81ller", "Caf\x82"},
      {"IBMPC", "1 CHAR IBMPC", "Ren\x82 /M\x81ller/", "Caf\x82", "Ren\x82", "M\x81ller", "Caf\x82"},
      {"CP850", "1 CHAR CP850", "Ren\x82 /M\x81ller/", "Caf\x82", "Ren\x82", "M\x81ller", "Caf\x82"},
      {"WIN", "1 CHAR WIN", "Ren\xE9 /M\xFCller/", "Caf\xE9", "Ren\x82", "M\x81ller", "Caf\x82"},
      {"UTF-8", "1 CHAR UTF-8",
       "Ren\xC3\xA9 /\xC5\x81"
       "ukasz/",
       "Caf\xC3\xA9", "Ren\x82", "?ukasz", "Caf\x82"},
      {"UTF-8 in SUBM", "0 @U1@ SUBM\n1 CHAR UTF-8", "Ren\xC3\xA9 /M\xC3\xBCller/", "Caf\xC3\xA9", "Ren\x82",
       "M\x81ller", "Caf\x82"},
  };
  for (const Tekenset& g : gevallen) {
    nieuweSet();
    for (const std::string& begin : {std::string(), std::string("\xEF\xBB\xBF")}) {
      if (!begin.empty() && std::string(g.naam) != "UTF-8") continue;
      nieuweSet();
      importeer(begin + ged({"0 HEAD", g.kop, "0 @I1@ INDI", "1 NAME " + g.naamRegel, "1 BIRT", "2 PLAC " + g.naamRegel,
                             "1 NOTE " + g.notitie, "0 TRLR"}));
      EXPECT_EQ(persoon(2), std::string("achternaam=") + g.achternaam + " voornaam=" + g.voornaam +
                                " gebplaats=2 opm=2 opmcode=4096")
          << g.naam << begin;
      EXPECT_EQ(plaats(2), std::string(g.voornaam) + " /" + g.achternaam + "/") << g.naam;
      EXPECT_EQ(opmerking(2), std::string("rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 tekst=") + g.opmerking) << g.naam;
    }
  }
}

// What is no UTF-8 character in a UTF-8 file is "?", logged with the field
// it stands in: a byte out of place, and a form UTF-8 does not allow, which
// is never read as the character it spells (a "/" in a name, a "?" that
// would make a place uncertain).
TEST_F(GedcomImport, WatGeenUtf8IsWordtEenVraagteken) {
  const struct {
    const char* naam;
    std::string bytes;
    const char* vervangen;  // what takes their place
  } gevallen[] = {
      {"overlong /", "\xC0\xAF", "?"},
      {"overlong ?", "\xC0\xBF", "?"},
      {"overlong / in three bytes", "\xE0\x80\xAF", "?"},
      {"overlong / in four bytes", "\xF0\x80\x80\xAF", "?"},
      {"overlong e with acute", "\xE0\x83\xA9", "?"},
      {"surrogate half", "\xED\xA0\x80", "?"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "?"},
      {"a byte no character begins with, and the one after it", "\xFF\x80", "??"},
      {"a continuation byte alone", "\x80", "?"},
  };
  const std::string vervangen = "P-I1 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": ";
  for (const auto& g : gevallen) {
    nieuweSet();
    importeer(ged({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Jan" + g.bytes + "/Smit/", "1 BIRT",
                   "2 PLAC Ede" + g.bytes, "0 TRLR"}));
    EXPECT_EQ(persoon(2), std::string("achternaam=Smit voornaam=Jan") + g.vervangen + " gebplaats=2") << g.naam;
    EXPECT_EQ(plaats(2), std::string("Ede") + g.vervangen) << g.naam;
    EXPECT_EQ(log(), logRegels({vervangen + "INDI-NAME : Jan" + g.vervangen + "/Smit/",
                                vervangen + "INDI-BIRT-PLAC : Ede" + g.vervangen}))
        << g.naam;
  }
}

// A PLAC value is a name, also one that is a number ("2", "99", as some files
// write a place): it is found or added as any name, never read as a place
// code. The marks of a presumed or uncertain place mark a name: a value that
// would be left without one is a name as it stands. What the question marks
// of another program make of a name is in the log.
TEST_F(GedcomImport, PlaatsnamenPlaatscodesEnGezindten) {
  ASSERT_EQ(PlaatsMV77().Nr("Utrecht", Onwaar, "", 1), 2);
  HM().GezNamen[1] = "NHNederlands Hervormd";
  const GedcomUitkomst uitkomst = importeer(ged({"0 HEAD",
                                                 "0 @I1@ INDI",
                                                 "1 BIRT",
                                                 "2 PLAC verm. Ede",
                                                 "1 BAPM",
                                                 "2 PLAC Ede (?)",
                                                 "2 RELI Nederlands Hervormd",
                                                 "1 DEAT",
                                                 "2 PLAC Ede?",
                                                 "1 BURI",
                                                 "2 PLAC verm. Ede??",
                                                 "0 @I2@ INDI",
                                                 "1 BIRT",
                                                 "2 PLAC 2",
                                                 "1 BAPM",
                                                 "2 PLAC ???",
                                                 "2 RELI",
                                                 "1 DEAT",
                                                 "2 PLAC Utr*",
                                                 "1 BURI",
                                                 "2 PLAC UTRECHT ",
                                                 "0 @I3@ INDI",
                                                 "1 BIRT",
                                                 "2 PLAC (?)",
                                                 "1 RELI Lutheraans",
                                                 "1 DEAT",
                                                 "2 PLAC verm. ?",
                                                 "0 @I4@ INDI",
                                                 "1 BIRT",
                                                 "2 PLAC verm. 2",
                                                 "1 BAPM",
                                                 "2 PLAC 99",
                                                 "1 DEAT",
                                                 "2 PLAC 2e Exloo",
                                                 "1 BURI",
                                                 "2 PLAC 10003?",
                                                 "0 TRLR"}));
  EXPECT_EQ(persoon(2), "gebplaats=10003 doopplaats=20003 religie=NH ovlplaats=20003 begrplaats=20003");
  EXPECT_EQ(persoon(3), "gebplaats=4 doopplaats=5 ovlplaats=6 begrplaats=2");
  EXPECT_EQ(persoon(4), "gebplaats=7 religie=Lu ovlplaats=10008");
  EXPECT_EQ(persoon(5), "gebplaats=10004 doopplaats=9 ovlplaats=10 begrplaats=20011");
  EXPECT_EQ(plaatsen(), 10);
  EXPECT_EQ(plaats(3), "Ede");
  EXPECT_EQ(plaats(4), "2");
  // A mark that would leave no name is part of the name.
  EXPECT_EQ(plaats(5), "???");
  EXPECT_EQ(plaats(6), "Utr*");
  EXPECT_EQ(plaats(7), "(?)");
  EXPECT_EQ(plaats(8), "?");
  EXPECT_EQ(plaats(9), "99");
  EXPECT_EQ(plaats(10), "2e Exloo");
  EXPECT_EQ(plaats(11), "10003");
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(uitkomst.melding, "Importeren voltooid");
  const std::string vraagteken = " - Vraagteken achter de plaatsnaam gelezen als onzekere plaats (?): ";
  EXPECT_EQ(log(), logRegels({"P-I1" + vraagteken + "INDI-DEAT-PLAC : Ede?",
                              "P-I1" + vraagteken + "INDI-BURI-PLAC : verm. Ede??",
                              "P-I1 - Vermoedelijke en onzekere plaats, alleen als onzeker (?) opgeslagen: "
                              "INDI-BURI-PLAC : verm. Ede??",
                              "P-I3 - Niet in de tabel van gezindten, opgeslagen als \"Lu\": INDI-RELI : Lutheraans",
                              "P-I4" + vraagteken + "INDI-BURI-PLAC : 10003?"}));
}

// Another program may mark an uncertain place with question marks after its
// name ("Boston, MA?"): the place is uncertain, and every record that uses
// the value names that mark in the log, with what else the import changed
// of the name. The marks this program writes ("verm. ", "(?)") are no
// change. A "?" that stands for a character the file's set has none for
// marks nothing, and in this program's own export a "?" at the end is the
// name's: the export writes the uncertain mark as " (?)".
TEST_F(GedcomImport, EenVraagtekenAchterDePlaatsnaamStaatInHetLog) {
  const std::string vraagteken = " - Vraagteken achter de plaatsnaam gelezen als onzekere plaats (?): ";
  const std::string beide = " - Vermoedelijke en onzekere plaats, alleen als onzeker (?) opgeslagen: ";
  const std::string eigen = "1 SOUR MV77_voor_Windows";
  const struct {
    Regels kop;                // the header's lines
    std::string waarde;        // of each PLAC
    std::string plaats;        // the place stored
    int offset;                // of its code
    Regels log;                // the words of each record's lines, between the record and the line
    std::string gelezen = "";  // the value as the log quotes it, where it reads otherwise
  } gevallen[] = {
      {{}, "Boston, MA?", "Boston, MA", 20000, {vraagteken}},
      {{}, "Ede ??", "Ede", 20000, {vraagteken}},
      {{}, "verm. Epe?", "Epe", 20000, {vraagteken, beide}},
      {{}, "verm. Epe (?)", "Epe", 20000, {beide}},
      {{},
       "Sint-Michielsgestel-Noordoost?",
       "Sint-Michielsgestel-Noord",
       20000,
       {" - Te lang voor het veld, ingekort: ", vraagteken}},
      {{}, "Ede (?)", "Ede", 20000, {}},
      {{}, "verm. Ede", "Ede", 10000, {}},
      {{}, "???", "???", 0, {}},
      {{"1 CHAR ANSEL"},
       "Ede\xCA",
       "Ede?_202_?",
       0,
       {" - Tekens die het programma niet kent, benaderd: "},
       "Ede?_202_?"},
      {{eigen}, "Kyiv, ???????", "Kyiv, ???????", 0, {}},
      {{eigen}, "verm. ?????, ?????", "?????, ?????", 10000, {}},
      {{eigen}, "Wie weet? (?)", "Wie weet?", 20000, {}},
  };
  const struct {
    const char* record;
    const char* pad;
  } gebruik[] = {
      {"P-I1", "INDI-BIRT-PLAC"}, {"P-I1", "INDI-DEAT-PLAC"}, {"P-I2", "INDI-BURI-PLAC"}, {"R-F1", "FAM-MARR-PLAC"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.waarde);
    nieuweSet();
    std::string kop = "0 HEAD\n";
    for (const std::string& r : g.kop) kop += r + "\n";
    const std::string plac = "2 PLAC " + g.waarde;
    EXPECT_EQ(importeer(kop + ged({"0 @I1@ INDI", "1 BIRT", plac, "1 DEAT", plac, "0 @I2@ INDI", "1 BURI", plac,
                                   "0 @F1@ FAM", "1 MARR", plac, "0 TRLR"}))
                  .soort,
              Soort::Voltooid);
    const std::string code = std::to_string(2 + g.offset);
    EXPECT_EQ(persoon(2), "gebplaats=" + code + " ovlplaats=" + code);
    EXPECT_EQ(persoon(3), "begrplaats=" + code);
    EXPECT_EQ(relatie(2), "whuwplaats=" + code);
    EXPECT_EQ(plaatsen(), 1);
    EXPECT_EQ(plaats(2), g.plaats);
    Regels verwacht;
    for (const auto& [record, pad] : gebruik) {
      for (const std::string& wat : g.log) {
        verwacht.push_back(record + wat + pad + " : " + (g.gelezen.empty() ? g.waarde : g.gelezen));
      }
    }
    EXPECT_EQ(log(), logRegels(verwacht));
  }
}

// Every place is found as the place lookup finds it (the first place of the
// name in record order, compared on its first 25 characters in upper case),
// without the file being read again for each name.
TEST_F(GedcomImport, PlaatsenWordenGevondenZoalsDePlaatsopzoeking) {
  PlaatsMV77 p;
  ASSERT_EQ(p.Nr("Utrecht", Onwaar, "", 1), 2);
  ASSERT_EQ(p.Nr("Sint-Michielsgestel-Noordoost", Onwaar, "", 1), 3);
  // An incomplete place, a second spelling of an earlier one, and a name an
  // earlier import stored with the ellipsis it read as three dots.
  put(4, 4, std::string(27, ' '));
  put(4, 5, "  UTRECHT" + std::string(18, ' '));
  put(4, 6, "  Velp..." + std::string(18, ' '));
  std::string admin(27, ' ');
  admin[0] = 5;
  admin[1] = 0;
  admin.replace(2, 2, "87");
  put(4, 1, admin);
  importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 BIRT", "2 PLAC utrecht", "1 DEAT", "2 PLAC Sint-Michielsgestel-Noordwest",
                 "1 BURI", "2 PLAC Ede", "0 @I2@ INDI", "1 BIRT", "2 PLAC EDE", "1 DEAT",
                 "2 PLAC Een plaatsnaam die te lang is voor het veld", "1 BURI", "2 PLAC Een plaatsnaam die te lang is",
                 "0 @I3@ INDI", "1 BIRT", "2 PLAC Velp\x85", "0 TRLR"}));
  EXPECT_EQ(persoon(2), "gebplaats=2 ovlplaats=3 begrplaats=7");
  EXPECT_EQ(persoon(3), "gebplaats=7 ovlplaats=8 begrplaats=8");
  EXPECT_EQ(persoon(4), "gebplaats=6");
  EXPECT_EQ(plaatsen(), 7);
  EXPECT_EQ(plaats(7), "Ede");
  EXPECT_EQ(plaats(8), "Een plaatsnaam die te lan");
  EXPECT_TRUE(meldingen().empty());
}

// A file of the set fails while one line of one pass is read (pass 0: in
// every pass).
class FaalBijRegel : public gedcom::GedcomVoortgang {
 public:
  FaalBijRegel(int32_t regel, const char* bestand, files::faults::Op op, int pass = 0)
      : regel_(regel), bestand_(bestand), op_(op), pass_(pass) {}
  void Regel(int32_t nr) override {
    if (pass_ != 0 && pass_ != huidig_) return;
    if (nr == regel_) files::faults::FailOnFile(bestand_, op_, files::kDeviceIoError);
    if (nr == regel_ + 1) files::faults::Clear();
  }
  void PassKlaar(int pass) override { huidig_ = pass + 1; }

 private:
  int32_t regel_;
  const char* bestand_;
  files::faults::Op op_;
  int pass_;
  int huidig_ = 1;
};

const char* const kVoltooid = "Importeren voltooid";
const char* const kMetFouten = "Importeren voltooid met fouten: niet alles is overgenomen";
const char* const kMetFoutenOvergenomen = "Importeren voltooid met fouten";

// The n-th read of the file layer from the first PLAC line of the second
// pass on fails (0: none).
class LeesFoutBijPlaats : public gedcom::GedcomVoortgang {
 public:
  explicit LeesFoutBijPlaats(int n) : n_(n) {}
  void Regel(int32_t nr) override {
    if (n_ != 0 && pass_ == 2 && nr == eerstePlaats_)
      files::faults::FailNth(files::faults::Op::Read, n_, files::kDeviceIoError);
  }
  void PassKlaar(int pass) override { pass_ = pass + 1; }
  // The line of the first place, as the test files are made.
  void EerstePlaats(int32_t regel) { eerstePlaats_ = regel; }

 private:
  int n_;
  int pass_ = 1;
  int32_t eerstePlaats_ = 0;
};

// From one line of one pass on, every write to the files named fails as on
// a full disk.
class SchijfVolVanaf : public gedcom::GedcomVoortgang {
 public:
  SchijfVolVanaf(int pass, int32_t regel, std::vector<std::string> bestanden)
      : pass_(pass), regel_(regel), bestanden_(std::move(bestanden)) {}
  void Regel(int32_t nr) override {
    if (huidig_ != pass_ || nr != regel_) return;
    for (const std::string& b : bestanden_) files::faults::FailOnFile(b, files::faults::Op::Write, files::kDiskFull);
  }
  void PassKlaar(int pass) override { huidig_ = pass + 1; }

 private:
  int pass_;
  int32_t regel_;
  std::vector<std::string> bestanden_;
  int huidig_ = 1;
};

// A place file that cannot be written (a full disk) is not asked again for
// every new name: one message, each place left out logged; the write that
// failed takes the whole import out of the set again.
TEST_F(GedcomImport, EenPlaatsDieNietKonWordenGeschrevenWordtGemeld) {
  ASSERT_EQ(PlaatsMV77().Nr("Utrecht", Onwaar, "", 1), 2);
  dir.write("IN.GED", ged({"0 HEAD", "0 @I1@ INDI", "1 BIRT", "2 PLAC Ede", "1 DEAT", "2 PLAC Epe", "0 @I2@ INDI",
                           "1 BIRT", "2 PLAC Utrecht", "1 DEAT", "2 PLAC Ede", "0 TRLR"}));
  antwoord(forms::vbOK);
  SchijfVolVanaf vol(2, 4, {".PLT"});
  const GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("IN.GED", vol);
  files::faults::Clear();
  EXPECT_EQ(meldingen().size(), 1u) << "the place file's write error, once";
  EXPECT_EQ(uitkomst.soort, Soort::Onvolledig);
  EXPECT_EQ(personen(), 0);
  EXPECT_EQ(plaatsen(), 1);
  const std::string slot = "Importeren mislukt: er is niets toegevoegd";
  EXPECT_EQ(uitkomst.melding, slot);
  EXPECT_EQ(uitkomst.stijl, forms::vbCritical);
  EXPECT_EQ(log(),
            "P-I1 - Plaats niet ingevuld (\"Ede\" kon niet worden gelezen of opgeslagen): INDI-BIRT-PLAC : Ede\r\n"
            "P-I1 - Plaats niet ingevuld (\"Epe\" kon niet worden gelezen of opgeslagen): INDI-DEAT-PLAC : Epe\r\n"
            "P-I2 - Plaats niet ingevuld (\"Ede\" kon niet worden gelezen of opgeslagen): INDI-DEAT-PLAC : Ede\r\n" +
                slot + "\r\n");
}

// A note whose person cannot be read ends the third pass; the run ends
// saying so, not as if everything was taken over.
TEST_F(GedcomImport, EenOnleesbareEigenaarVanEenNotitieWordtGemeld) {
  dir.write("IN.GED", ged({"0 HEAD", "0 @I1@ INDI", "1 NOTE een", "0 @I2@ INDI", "1 NOTE twee", "0 TRLR"}));
  antwoord(forms::vbOK);
  FaalBijRegel faal(4, ".PRS", files::faults::Op::Read, 3);
  const GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("IN.GED", faal);
  files::faults::Clear();
  EXPECT_EQ(meldingen().size(), 1u) << "the person file's read error";
  EXPECT_EQ(uitkomst.soort, Soort::Onvolledig);
  EXPECT_EQ(personen(), 2);
  EXPECT_EQ(persoon(2), "");
  EXPECT_EQ(persoon(3), "");
  EXPECT_EQ(
      uitkomst.melding,
      "Leesfout bij Persoon 2\r\nDe opmerkingen zijn niet alle ingelezen: het inlezen stopte op regel 4 (P-I1)\r\n"
      "Toegevoegd: 2 personen, 0 relaties en 0 opmerkingen; niet toegevoegd: 2 opmerkingen\r\n"
      "Importeren voltooid met fouten: niet alles is overgenomen");
  EXPECT_EQ(uitkomst.stijl, forms::vbCritical);
  EXPECT_EQ(log(), uitkomst.melding + "\r\n");
}

// A full place file refuses every later new name without asking the file
// again each time; the end of the run says so.
TEST_F(GedcomImport, EenVolPlaatsbestandWordtGemeld) {
  std::string admin(27, ' ');
  admin[0] = static_cast<char>(9998 & 0xFF);
  admin[1] = static_cast<char>(9998 >> 8);
  admin.replace(2, 2, "87");
  put(4, 1, admin);
  put(4, 9999, "  Laatste" + std::string(18, ' '));
  const GedcomUitkomst uitkomst =
      importeer(ged({"0 HEAD", "0 @I1@ INDI", "1 BIRT", "2 PLAC Ede", "1 DEAT", "2 PLAC Laatste", "0 @I2@ INDI",
                     "1 BIRT", "2 PLAC Ede", "1 DEAT", "2 PLAC Epe", "0 TRLR"}));
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(uitkomst.soort, Soort::Onvolledig);
  EXPECT_EQ(persoon(2), "ovlplaats=9999");
  EXPECT_EQ(persoon(3), "");
  EXPECT_EQ(uitkomst.melding,
            "Plaats niet ingevuld bij 2 personen of relaties (3 keer); de eerste keer: \"Ede\" past niet meer in het "
            "Plaatsbestand (plaatsnummers lopen tot 9999)\r\n"
            "Plaatsrecords zonder naam of onleesbaar, bij het zoeken van plaatsen overgeslagen: 9997; de eerste: "
            "Plaatsrecord 2 is incompleet.\r\n"
            "Importeren voltooid met fouten: niet alles is overgenomen");
}

// A full disk in the third pass ends the writing of notes at the first
// remark that cannot be written: one message, and the whole import taken
// out of the set again, persons and relations too, which the closing
// message says. When the log cannot be written either, the whole log goes
// to the temporary directory and is shown from there.
TEST_F(GedcomImport, EenVolleSchijfStoptHetSchrijvenVanOpmerkingen) {
  const std::string tempDir = dir.path() + "/TEMP";
  std::filesystem::create_directories(tempDir);
  HM().TempDirNaam = tempDir;
  const std::string slot;
  const std::string logVol = "Het logbestand " + tekstDir_ +
                             "/GEDCOM.LOG kon niet worden geschreven: " + files::Description(files::kDiskFull) +
                             "; het staat in " + tempDir + "/GEDCOM.LOG\r\n";
  struct Geval {
    std::vector<std::string> vol;
    std::string logPad;
    std::string melding;
  };
  const Geval gevallen[] = {
      {{".OPM"}, tekstDir_ + "/GEDCOM.LOG", slot},
      {{".OPM", "TEKST/GEDCOM.LOG"}, tempDir + "/GEDCOM.LOG", slot + logVol},
  };
  for (const Geval& g : gevallen) {
    nieuweSet();
    dir.write("IN.GED", ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Jan /Jansen/", "1 NOTE een", "0 @I2@ INDI", "1 NOTE twee",
                             "1 BIRT", "2 NOTE drie", "0 @F1@ FAM", "1 NOTE vier", "0 TRLR"}));
    antwoord(forms::vbOK);
    SchijfVolVanaf vol(3, 6, g.vol);
    const GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("IN.GED", vol);
    files::faults::Clear();
    EXPECT_EQ(meldingen().size(), 1u) << "the remark file's write error, once";
    EXPECT_EQ(uitkomst.soort, Soort::Onvolledig);
    EXPECT_EQ(uitkomst.stijl, forms::vbCritical);
    EXPECT_EQ(uitkomst.melding, g.melding + "Importeren mislukt: er is niets toegevoegd");
    EXPECT_EQ(uitkomst.logPad, g.logPad);
    std::ifstream in(uitkomst.logPad, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              uitkomst.melding + "\r\n");
    EXPECT_EQ(personen(), 0);
    EXPECT_EQ(relaties(), 0);
    EXPECT_TRUE(opmerkingen().empty());
  }
}

// A file of 30,000 persons in 10,000 families, a note on every third person
// and on every family, whose third pass meets a full disk half-way (the
// remark file and the log both full): one message, nothing of the file left
// in the set, and a log, read from the temporary directory, that says so.
TEST_F(GedcomImport, EenGrootBestandOpEenVolleSchijfGeeftEenMelding) {
  const std::string tempDir = dir.path() + "/TEMP";
  std::filesystem::create_directories(tempDir);
  HM().TempDirNaam = tempDir;
  constexpr int kPersonen = 30000;
  constexpr int kGezinnen = 10000;
  std::string bestand = "0 HEAD\n1 CHAR ANSI\n";
  int32_t regels = 2;
  int32_t halverwege = 0;
  auto regel = [&](const std::string& r) {
    bestand += r + "\n";
    ++regels;
  };
  for (int i = 1; i <= kPersonen; ++i) {
    const int gezin = (i - 1) / 3 + 1;
    if (i == kPersonen / 2) halverwege = regels + 1;
    regel("0 @I" + std::to_string(i) + "@ INDI");
    regel("1 NAME Jan" + std::to_string(i) + " /Jansen/");
    regel("1 BIRT");
    regel("2 DATE " + std::to_string(1700 + i % 200));
    regel("2 PLAC Plaats" + std::to_string(i % 50));
    regel(i % 3 == 0 ? "1 FAMC @F" + std::to_string(gezin) + "@" : "1 FAMS @F" + std::to_string(gezin) + "@");
    if (i % 3 == 0) regel("1 NOTE opmerking bij persoon " + std::to_string(i));
  }
  for (int f = 1; f <= kGezinnen; ++f) {
    regel("0 @F" + std::to_string(f) + "@ FAM");
    regel("1 HUSB @I" + std::to_string(3 * f - 2) + "@");
    regel("1 WIFE @I" + std::to_string(3 * f - 1) + "@");
    regel("1 CHIL @I" + std::to_string(3 * f) + "@");
    regel("1 NOTE gezin " + std::to_string(f));
  }
  regel("0 TRLR");
  dir.write("IN.GED", bestand);

  antwoord(forms::vbOK);
  SchijfVolVanaf vol(3, halverwege, {".OPM", "TEKST/GEDCOM.LOG"});
  const GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("IN.GED", vol);
  files::faults::Clear();
  EXPECT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(uitkomst.soort, Soort::Onvolledig);
  EXPECT_EQ(uitkomst.logPad, tempDir + "/GEDCOM.LOG");
  const std::string melding = "Het logbestand " + tekstDir_ +
                              "/GEDCOM.LOG kon niet worden geschreven: " + files::Description(files::kDiskFull) +
                              "; het staat in " + tempDir + "/GEDCOM.LOG\r\nImporteren mislukt: er is niets toegevoegd";
  EXPECT_EQ(uitkomst.melding, melding);
  std::ifstream in(uitkomst.logPad, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), melding + "\r\n");
  EXPECT_EQ(personen(), 0);
  EXPECT_EQ(relaties(), 0);
  EXPECT_TRUE(opmerkingen().empty());
}

// The log line of a record whose place holds names that differ, stored
// alike; plaats: its number and name as stored.
std::string samen(const std::string& record, const std::string& waar, const std::string& plaats) {
  return record + " - Plaats samengevoegd met een andere plaatsnaam die hetzelfde wordt opgeslagen: " + waar +
         " (plaats " + plaats + ")";
}

const std::string kOpgeslagenBenaderd = " - Tekens die niet kunnen worden opgeslagen, benaderd: ";

struct StilVerlies {
  const char* naam;
  std::vector<std::string> plaatsen;  // the place file before the import; "" is a record without a name
  int onleesbaar;                     // place record that cannot be read (0: none)
  Regels regels;                      // the file between HEAD and TRLR
  std::string persoon;                // person 2 afterwards
  std::string relatie;                // relation 2 afterwards
  Regels log;                         // what is logged before the closing lines
  Regels slot;                        // the closing lines
  int personen = -1;                  // the persons in the set afterwards, where it tells
};

// What the import cannot take over is never lost without a word: each is
// logged with its record and value, and a lost place is counted at the end.
TEST_F(GedcomImport, WatNietOverkomtStaatInHetLog) {
  const std::string overgeslagen =
      "Plaatsrecords zonder naam of onleesbaar, bij het zoeken van plaatsen overgeslagen: ";
  const std::string onleesbaar3 = "Fout bij het lezen van Plaatsrecord 3: " + files::Description(files::kDeviceIoError);
  const std::string sint = "2: Sint-Michielsgestel-Noord";
  const StilVerlies gevallen[] = {
      {"a year of one or two digits before Christ",
       {},
       0,
       {"0 @I1@ INDI", "1 BIRT", "2 DATE 44 B.C.", "1 DEAT", "2 DATE 63 BC", "1 BURI", "2 DATE BC 7"},
       "",
       "<geen record>",
       {"P-I1 - Datum voor Christus, niet opgeslagen: 44 B.C.", "P-I1 - Datum voor Christus, niet opgeslagen: 63 BC",
        "P-I1 - Onbekende datum: BC 7"},
       {kVoltooid}},
      {"numbers as place names, none of them a place code",
       {"Ede", "1850"},
       0,
       {"0 @I1@ INDI", "1 BIRT", "2 PLAC 1850", "1 DEAT", "2 PLAC 0473", "1 BURI", "2 PLAC 2"},
       "gebplaats=3 ovlplaats=4 begrplaats=5",
       "<geen record>",
       {},
       {kVoltooid}},
      {"place records without a name",
       {"Ede", "", "Epe", ""},
       0,
       {"0 @I1@ INDI", "1 BIRT", "2 PLAC Epe", "1 DEAT", "2 PLAC Ommen", "0 @I2@ INDI", "1 BIRT", "2 PLAC Ede"},
       "gebplaats=4 ovlplaats=6",
       "<geen record>",
       {"Plaatsrecord 3 is incompleet.", "Plaatsrecord 5 is incompleet."},
       {overgeslagen + "2; de eerste: Plaatsrecord 3 is incompleet.", kVoltooid}},
      {"a place record that cannot be read",
       {"Ede", "Epe"},
       3,
       {"0 @I1@ INDI", "1 BIRT", "2 PLAC Ede", "1 DEAT", "2 PLAC Epe"},
       "gebplaats=2 ovlplaats=4",
       "<geen record>",
       {onleesbaar3},
       {overgeslagen + "1; de eerste: " + onleesbaar3, kMetFoutenOvergenomen}},
      {"a character set with blanks around it",
       {},
       0,
       {"1 CHAR UTF-8 ", "0 @I1@ INDI", "1 NAME Ren\xC3\xA9 /Smit/"},
       "achternaam=Smit voornaam=Ren\x82",
       "<geen record>",
       {},
       {kVoltooid}},
      {"a character set the import does not know",
       {},
       0,
       {"1 CHAR MACINTOSH", "0 @I1@ INDI", "1 NAME Jan /Smit/"},
       "achternaam=Smit voornaam=Jan",
       "<geen record>",
       {"H-Header - Onbekende tekenset, teksten overgenomen zoals gelezen: HEAD-CHAR : MACINTOSH"},
       {kVoltooid}},
      {"references with blanks around them, and ones that name nothing",
       {},
       0,
       {"0 @I1@ INDI", "1 SEX  M", "1 FAMC @F9@", "1 FAMS @F1@ ", "0 @F1@ FAM", "1 HUSB @I1@ ", "1 WIFE @I7@"},
       "geslacht=M rel1=2",
       "man=2",
       {"P-I1 - Verwijzing niet gevonden: INDI-FAMC : @F9@", "R-F1 - Verwijzing niet gevonden: FAM-WIFE : @I7@"},
       {kVoltooid}},
      {"names and an occupation longer than their fields",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Johannes Cornelis Hendrikus Maria /Jansen/", "2 SURN Jansen-van der Heijden-Vermeulen",
        "1 OCCU Timmerman en aannemer van bouwwerken"},
       "achternaam=Jansen-van der Heijden-Ve voornaam=Johannes Cornelis Hendrikus Ma beroep=Timmerman en aannemer van "
       "bouw",
       "<geen record>",
       {"P-I1 - Te lang voor het veld, ingekort: INDI-NAME : Johannes Cornelis Hendrikus Maria /Jansen/",
        "P-I1 - Te lang voor het veld, ingekort: INDI-NAME-SURN : Jansen-van der Heijden-Vermeulen",
        "P-I1 - Te lang voor het veld, ingekort: INDI-OCCU : Timmerman en aannemer van bouwwerken"},
       {kVoltooid}},
      {"a name cut once, though NAME and GIVN both hold it",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Johannes Cornelis Hendrikus Maria /Jansen/", "2 GIVN Johannes Cornelis Hendrikus Maria"},
       "achternaam=Jansen voornaam=Johannes Cornelis Hendrikus Ma",
       "<geen record>",
       {"P-I1 - Te lang voor het veld, ingekort: INDI-NAME-GIVN : Johannes Cornelis Hendrikus Maria"},
       {kVoltooid}},
      {"a prefix that makes the surname too long",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Anna /Heijden-Vermeulen-Jansen/", "2 SURN Heijden-Vermeulen-Jansen", "2 SPFX van der"},
       "achternaam=van der Heijden-Vermeulen voornaam=Anna",
       "<geen record>",
       {"P-I1 - Te lang voor het veld, ingekort: INDI-NAME-SURN : van der Heijden-Vermeulen-Jansen"},
       {kVoltooid}},
      {"a later NAME, with its lines and notes",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Henry /Percy/", "1 NAME Hotspur", "2 TYPE aka", "1 SEX M", "1 NAME Harry /Percy/",
        "2 GIVN Harry", "2 NOTE zo genoemd", "3 CONT door Shakespeare", "1 NAME", "2 SURN Northumberland"},
       "achternaam=Percy voornaam=Henry geslacht=M",
       "<geen record>",
       {"P-I1 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : Hotspur; TYPE aka",
        "P-I1 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : Harry /Percy/; GIVN Harry; "
        "NOTE zo genoemd; CONT door Shakespeare",
        "P-I1 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : ; SURN Northumberland"},
       {kVoltooid}},
      {"change times and birth links, where nothing is lost",
       {},
       0,
       {"0 @I1@ INDI", "1 FAMC @F1@", "2 PEDI birth", "1 CHAN", "2 DATE 1 JAN 2020", "3 TIME 12:00:00", "0 @I2@ INDI",
        "1 FAMC @F1@", "2 PEDI Birth", "0 @I3@ INDI", "1 FAMC @F1@", "2 PEDI adopted", "0 @F1@ FAM", "1 CHAN",
        "2 DATE 1 JAN 2020", "3 TIME 12:00:00"},
       "ouders=2",
       // The children name the family, which so lists them.
       "kind1=2 kind2=3 kind3=4",
       {"P-I3 - Onbekende tag: INDI-FAMC-PEDI : adopted"},
       {kVoltooid}},
      {"a place name cut to its field, and two names cut alike that are one place, named in every record",
       {},
       0,
       {"0 @I1@ INDI", "1 BIRT", "2 PLAC Sint-Michielsgestel-Noordoost", "1 DEAT",
        "2 PLAC Sint-Michielsgestel-Noordoost", "0 @I2@ INDI", "1 BIRT", "2 PLAC Sint-Michielsgestel-Noordwest",
        "1 DEAT", "2 PLAC verm. Sint-Michielsgestel-Noordoost"},
       "gebplaats=2 ovlplaats=2",
       "<geen record>",
       {"P-I1 - Te lang voor het veld, ingekort: INDI-BIRT-PLAC : Sint-Michielsgestel-Noordoost",
        "P-I1 - Te lang voor het veld, ingekort: INDI-DEAT-PLAC : Sint-Michielsgestel-Noordoost",
        "P-I2 - Te lang voor het veld, ingekort: INDI-BIRT-PLAC : Sint-Michielsgestel-Noordwest",
        samen("P-I1", "INDI-BIRT-PLAC : Sint-Michielsgestel-Noordoost", sint),
        samen("P-I1", "INDI-DEAT-PLAC : Sint-Michielsgestel-Noordoost", sint),
        samen("P-I2", "INDI-BIRT-PLAC : Sint-Michielsgestel-Noordwest", sint),
        "P-I2 - Te lang voor het veld, ingekort: INDI-DEAT-PLAC : verm. Sint-Michielsgestel-Noordoost",
        samen("P-I2", "INDI-DEAT-PLAC : verm. Sint-Michielsgestel-Noordoost", sint)},
       {kVoltooid}},
      {"characters of a UTF-8 file that the record files lack",
       {},
       0,
       {"1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /Smit/",
        "1 OCCU smid \xE2\x80\x94 \xE9\x8D\x9B", "1 BIRT", "2 PLAC Ede \xE2\x98\x85", "1 DEAT",
        "2 PLAC Ede \xE2\x98\x85"},
       // The "?" that takes a character's place does not make the place uncertain.
       "achternaam=Smit voornaam=???? gebplaats=2 ovlplaats=2 beroep=smid \xC4 ?",
       "<geen record>",
       {"P-I1 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": INDI-NAME : ???? /Smit/",
        "P-I1 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": INDI-OCCU : smid \x97 ?",
        "P-I1 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": INDI-BIRT-PLAC : Ede ?",
        "P-I1 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": INDI-DEAT-PLAC : Ede ?"},
       {kVoltooid}},
      {"letters of the Windows set that code page 437 lacks",
       {},
       0,
       {"1 CHAR WIN", "0 @I1@ INDI", "1 NAME Gu\xF0r\xFAn /J\xF3nsd\xF3ttir/"},
       "achternaam=J\xA2nsd\xA2ttir voornaam=Gu?r\xA3n",
       "<geen record>",
       {"P-I1 - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": INDI-NAME : Gu\xF0r\xFAn "
        "/J\xF3nsd\xF3ttir/"},
       {kVoltooid}},
      {"dates that share a field",
       {},
       0,
       {"0 @I1@ INDI", "1 BAPM", "2 DATE 3 MAR 1853", "1 BIRT", "2 DATE BET 1850 AND 1852", "1 BURI",
        "2 DATE BET 1900 AND 1901", "0 @F1@ FAM", "1 MARR", "2 DATE BET 1871 AND 1872", "1 DIV", "2 DATE 1890",
        "1 ENGA", "2 DATE BET 1869 AND 1870"},
       "geb=00-00-1850 gebcorr=T doop=00-00-1852 begr=00-00-1900",
       "otr=00-00-1869 whuw=00-00-1871 huwcorr=T khuw=00-00-1890 sch=S",
       {"P-I1 - Datum overschreven door INDI-BIRT-DATE: INDI-BAPM-DATE : 3 MAR 1853",
        "P-I1 - Bovengrens niet opgeslagen: INDI-BURI-DATE : BET 1900 AND 1901",
        "R-F1 - Bovengrens overschreven door FAM-DIV-DATE: FAM-MARR-DATE : BET 1871 AND 1872",
        "R-F1 - Bovengrens niet opgeslagen: FAM-ENGA-DATE : BET 1869 AND 1870"},
       {kVoltooid}},
      {"a later fact of a kind; an empty one wipes nothing",
       {},
       0,
       {"0 @I1@ INDI", "1 BIRT", "2 DATE 2 MAY 1802", "2 PLAC Utrecht", "1 BIRT", "2 DATE 1802", "1 BIRT",
        "2 PLAC Utrecht", "1 OCCU Smid", "1 OCCU", "1 DEAT Y", "1 DEAT", "2 DATE 1850", "1 RELI RK", "1 RELI"},
       "geb=02-05-1802 gebplaats=2 religie=RK ovl=00-00-1850 beroep=Smid",
       "<geen record>",
       {"P-I1 - Volgend gegeven van dezelfde soort niet overgenomen, alleen het eerste telt: INDI-BIRT : ; DATE 1802"},
       {kVoltooid}},
      {"a later union, and an empty burial or name part before a full one",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Jan /Jansen/", "2 GIVN", "1 BURI", "2 DATE", "1 BURI", "2 DATE 1850", "0 @F1@ FAM",
        "1 MARR", "2 DATE 1 MAY 1825", "1 MARC", "2 DATE 1826", "2 PLAC Ede"},
       "achternaam=Jansen voornaam=Jan begr=00-00-1850",
       "whuw=01-05-1825",
       {"R-F1 - Volgend gegeven van dezelfde soort niet overgenomen, alleen het eerste telt: FAM-MARC : ; DATE 1826; "
        "PLAC Ede"},
       {kVoltooid}},
      {"a person whose record stands twice, the second going on where the first left off",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Jan /Jansen/", "1 BIRT", "2 DATE 1850", "1 FAMC @F1@", "0 @I1@ INDI",
        "1 NAME Piet /Jansen/", "1 BIRT", "2 DATE 1851", "1 FAMC @F2@", "0 @F1@ FAM", "0 @F2@ FAM"},
       "achternaam=Jansen voornaam=Jan geb=00-00-1850 ouders=2",
       "kind1=2",
       {"P-I1 - Kruisverwijzing al gebruikt, het record is samengevoegd met het eerdere record ervan: INDI : @I1@",
        "P-I1 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : Piet /Jansen/",
        "P-I1 - Volgend gegeven van dezelfde soort niet overgenomen, alleen het eerste telt: INDI-BIRT : ; DATE 1851",
        "P-I1 - Volgend gegeven van dezelfde soort niet overgenomen, alleen het eerste telt: INDI-FAMC : @F2@"},
       {kVoltooid},
       // No record is left without data.
       1},
      {"text after a date, which would make an uncertain date a certain one",
       {},
       0,
       {"0 @I1@ INDI", "1 BIRT", "2 DATE 1850?", "1 DEAT", "2 DATE ABT 1900?", "1 BURI", "2 DATE 1 JAN 1901 ABC",
        "0 @F1@ FAM", "1 MARR", "2 DATE JAN 1875?", "1 DIV", "2 DATE 1890 (doopboek)"},
       "geb=00-00-1850 ovl=00-00-1900 ovlcorr=C begr=01-01-1901",
       "whuw=00-01-1875 khuw=00-00-1890 sch=S",
       {"P-I1 - Datum niet geheel opgeslagen: 1850?", "P-I1 - Datum niet geheel opgeslagen: ABT 1900?",
        "P-I1 - Datum niet geheel opgeslagen: 1 JAN 1901 ABC", "R-F1 - Datum niet geheel opgeslagen: JAN 1875?",
        "R-F1 - Datum niet geheel opgeslagen: 1890 (doopboek)"},
       {kVoltooid}},
      {"a sex other than M, F and U",
       {},
       0,
       {"0 @I1@ INDI", "1 SEX X", "0 @I2@ INDI", "1 SEX N", "0 @I3@ INDI", "1 SEX U", "0 @I4@ INDI", "1 SEX"},
       "geslacht=O",
       "<geen record>",
       {"P-I1 - Geslacht dat het programma niet kent, opgeslagen als onbekend (O): INDI-SEX : X",
        "P-I2 - Geslacht dat het programma niet kent, opgeslagen als onbekend (O): INDI-SEX : N"},
       {kVoltooid}},
      {"note and source records nothing points at, and one whose cross-reference an earlier one has",
       {},
       0,
       {"0 @N1@ NOTE Los", "1 CONT verhaal", "0 @I1@ INDI", "1 NOTE @N2@", "1 SOUR @S2@", "0 @N2@ NOTE Wel",
        "0 @N2@ NOTE Dubbel", "0 NOTE Zonder verwijzing", "0 @S1@ SOUR", "1 TITL Los", "2 CONT boek", "0 @S2@ SOUR",
        "1 TITL Doopboek", "0 @S2@ SOUR", "1 TITL Tweede", "0 @S3@ SOUR"},
       "opm=2 opmcode=4096",
       "<geen record>",
       {"?-N1 - Notitierecord waar niets naar verwijst, niet opgeslagen: NOTE : Los verhaal",
        "?-N2 - Kruisverwijzing al gebruikt door een eerder notitierecord, niet opgeslagen: NOTE : Dubbel",
        "?- - Notitierecord waar niets naar verwijst, niet opgeslagen: NOTE : Zonder verwijzing",
        "A-S1 - Bronrecord waar niets naar verwijst, niet opgeslagen: SOUR : Los boek",
        "A-S2 - Kruisverwijzing al gebruikt door een eerder bronrecord, niet opgeslagen: SOUR : Tweede"},
       {kVoltooid}},
      {"UTF-8 bytes in a file whose header says ANSEL, read as ANSEL",
       {},
       0,
       {"1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME Ren\xC3\xA9 /Smit/"},
       "achternaam=Smit voornaam=Ren(C)b",
       "<geen record>",
       {"H-Header - De bytes van het bestand zien eruit als UTF-8, maar het is gelezen zoals de header zegt: HEAD-CHAR "
        ": ANSEL",
        "P-I1 - Tekens die het programma niet kent, benaderd: INDI-NAME : Ren\xA9"
        "b /Smit/"},
       {kVoltooid}},
      {"an occupation and a place measured as the field holds them, where the ellipsis takes three",
       {},
       0,
       {"1 CHAR WIN", "0 @I1@ INDI", "1 OCCU KORENMOLENAARSKNECHT\x85 EN VEERM", "1 BIRT",
        "2 PLAC Sint-Michielsgestel-Noor\x85"},
       "gebplaats=2 beroep=KORENMOLENAARSKNECHT... EN VEE",
       "<geen record>",
       {"P-I1 - Te lang voor het veld, ingekort: INDI-OCCU : KORENMOLENAARSKNECHT\x85 EN VEERM",
        "P-I1" + kOpgeslagenBenaderd + "INDI-OCCU : KORENMOLENAARSKNECHT\x85 EN VEERM",
        "P-I1 - Te lang voor het veld, ingekort: INDI-BIRT-PLAC : Sint-Michielsgestel-Noor\x85",
        "P-I1" + kOpgeslagenBenaderd + "INDI-BIRT-PLAC : Sint-Michielsgestel-Noor\x85"},
       {kVoltooid}},
      {"codes measured as the field holds them",
       {},
       0,
       {"1 CHAR WIN", "0 @I1@ INDI",
        "1 RELI \x80"
        "1",
        "0 @F1@ FAM", "1 MARR",
        "2 LMAR \x8C"
        "cumenisch"},
       "religie=C=",
       "huwsoort=OE",
       {"P-I1 - Te lang voor het veld, ingekort: INDI-RELI : \x80"
        "1",
        "P-I1" + kOpgeslagenBenaderd +
            "INDI-RELI : \x80"
            "1",
        "R-F1 - Niet in de tabel van gezindten, opgeslagen als \"OE\": FAM-MARR-LMAR : \x8C"
        "cumenisch"},
       {kVoltooid}},
      {"a divorce with the value N, which did not happen",
       {},
       0,
       {"0 @F1@ FAM", "1 MARR", "2 DATE 1825", "1 DIV N", "2 DATE 1850"},
       "<geen record>",
       "whuw=00-00-1825",
       {"R-F1 - Niet opgeslagen, bij een scheiding met de waarde N: FAM-DIV-DATE : 1850"},
       {kVoltooid}},
      {"a religion and a kind of marriage the religion table does not name",
       {},
       0,
       {"0 @I1@ INDI", "1 RELI Roman Catholic", "0 @F1@ FAM", "1 MARR", "2 LMAR Civil"},
       "religie=Ro",
       "huwsoort=Ci",
       {"P-I1 - Niet in de tabel van gezindten, opgeslagen als \"Ro\": INDI-RELI : Roman Catholic",
        "R-F1 - Niet in de tabel van gezindten, opgeslagen als \"Ci\": FAM-MARR-LMAR : Civil"},
       {kVoltooid}},
      {"UTF-8 without a character set in the header",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME C\xC3\xA9line /Dupr\xC3\xA9/"},
       "achternaam=Dupr\x82 voornaam=C\x82line",
       "<geen record>",
       {"H-Header - Geen tekenset in de header; het bestand is als UTF-8 gelezen"},
       {kVoltooid}},
      {"Windows letters without a character set in the header, read as they are",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME C\xE9line /Dupr\xE9/"},
       "achternaam=Dupr\x82 voornaam=C\x82line",
       "<geen record>",
       {},
       {kVoltooid}},
      {"an ANSEL value quoted in the log in the program's letters",
       {},
       0,
       {"1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME Karl /W\xE8urttemberg/",
        "1 TITL Graaf van W\xE8urttemberg \xA1\xF0"
        "c"},
       "achternaam=W\x81rttemberg voornaam=Karl",
       "<geen record>",
       {"P-I1 - Onbekende tag: INDI-TITL : Graaf van W\xFCrttemberg -L\xE7"},
       {kVoltooid}},
      {"ANSEL characters the program has only as text that stands for them",
       {},
       0,
       {"1 CHAR ANSEL", "0 @I1@ INDI",
        "1 NAME Jan /Wa\xB1"
        "esa/",
        "2 GIVN Ren\xE2"
        "e",
        "1 BIRT",
        "2 PLAC \xE9"
        "Cesk\xE2y Krumlov",
        "1 NOTE Caf\xE2"
        "e",
        "1 NOTE Z\xE9"
        "ofia",
        "2 CONT en Jan", "1 OCCU smid ^a ~n"},
       "achternaam=Wa-lesa voornaam=Ren\x82 gebplaats=2 beroep=smid ^a ~n opm=2 opmcode=4096",
       "<geen record>",
       {"P-I1 - Tekens die het programma niet kent, benaderd: INDI-NAME : Jan /Wa-lesa/",
        "P-I1 - Tekens die het programma niet kent, benaderd: INDI-BIRT-PLAC : <hacek>Cesk\xFD Krumlov",
        "P-I1 - Tekens die het programma niet kent, benaderd: INDI-NOTE : Z<hacek>ofia en Jan"},
       {kVoltooid}},
      {"control characters, each stored as a blank",
       {},
       0,
       {"0 @I1@ INDI", "1 NAME Jan" + std::string(1, '\0') + "Piet /Sm\x1Bit/", "1 BIRT", "2 PLAC Ede\x07",
        "1 OCCU smid\x01", "1 RELI RK\x7F", "1 NOTE Een\x1B[1mvette\x1B[0m opmerking"},
       "achternaam=Sm it voornaam=Jan Piet gebplaats=2 religie=RK beroep=smid opm=2 opmcode=4096",
       "<geen record>",
       {"P-I1 - Stuurtekens niet opgeslagen, vervangen door een spatie: INDI-NAME : Jan<NUL>Piet /Sm<ESC>it/",
        "P-I1 - Stuurtekens niet opgeslagen, vervangen door een spatie: INDI-BIRT-PLAC : Ede<BEL>",
        "P-I1 - Stuurtekens niet opgeslagen, vervangen door een spatie: INDI-OCCU : smid<SOH>",
        "P-I1 - Stuurtekens niet opgeslagen, vervangen door een spatie: INDI-RELI : RK<DEL>",
        "P-I1 - Stuurtekens niet opgeslagen, vervangen door een spatie: INDI-NOTE : Een<ESC>[1mvette<ESC>[0m "
        "opmerking"},
       {kVoltooid}},
      {"qualifiers of dates whose field keeps none",
       {},
       0,
       {"0 @I1@ INDI", "1 BAPM", "2 DATE ABT 1850", "1 BURI", "2 DATE (AFT)", "0 @F1@ FAM", "1 MARB", "2 DATE BEF 1870",
        "1 ORDI", "2 DATE EST 1871"},
       "doop=00-00-1850",
       "otr=00-00-1870 khuw=00-00-1871",
       {"P-I1 - Kwalificatie van de datum niet opgeslagen: INDI-BAPM-DATE : ABT 1850",
        "P-I1 - Kwalificatie van de datum niet opgeslagen: INDI-BURI-DATE : (AFT)",
        "R-F1 - Kwalificatie van de datum niet opgeslagen: FAM-MARB-DATE : BEF 1870",
        "R-F1 - Kwalificatie van de datum niet opgeslagen: FAM-ORDI-DATE : EST 1871"},
       {kVoltooid}},
      {"lines of the program's own export where nothing is lost",
       {},
       0,
       {"0 @SUBN1@ SUBN", "1 SUBM @SUBM0001@", "0 @I1@ INDI", "1 BIRT", "2 DATE", "2 PLAC", "1 DEAT", "2 DATE ABT ",
        "0 @F1@ FAM", "1 MARC", "2 LMAR RK", "1 MARB", "2 DATE ", "1 DIVF Y"},
       "ovlcorr=C",
       "huwsoort=RK sch=S swps=S",
       {},
       {kVoltooid}},
  };
  for (const StilVerlies& g : gevallen) {
    nieuweSet();
    schrijfPlaatsen(g.plaatsen);
    Regels regels = {"0 HEAD"};
    regels.insert(regels.end(), g.regels.begin(), g.regels.end());
    regels.push_back("0 TRLR");
    std::string inhoud;
    for (const std::string& r : regels) inhoud += r + "\n";
    dir.write("IN.GED", inhoud);
    // The place file is read whole at the first place of the second pass:
    // its counter, the record it names last, then records 2, 3, ...
    LeesFoutBijPlaats faal(g.onleesbaar == 0 ? 0 : g.onleesbaar + 1);
    for (size_t i = 0; i < regels.size(); ++i) {
      if (regels[i].starts_with("2 PLAC")) {
        faal.EerstePlaats(static_cast<int32_t>(i + 1));
        break;
      }
    }
    const GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("IN.GED", faal);
    files::faults::Clear();
    EXPECT_TRUE(meldingen().empty()) << g.naam;
    EXPECT_EQ(persoon(2), g.persoon) << g.naam;
    EXPECT_EQ(relatie(2), g.relatie) << g.naam;
    if (g.personen >= 0) {
      EXPECT_EQ(personen(), g.personen) << g.naam;
    }
    std::string melding;
    for (const std::string& r : g.slot) melding += (melding.empty() ? "" : "\r\n") + r;
    EXPECT_EQ(uitkomst.melding, melding) << g.naam;
    EXPECT_EQ(uitkomst.soort, g.slot.back() == kVoltooid ? Soort::Voltooid : Soort::Onvolledig) << g.naam;
    Regels alles = g.log;
    alles.insert(alles.end(), g.slot.begin(), g.slot.end());
    std::string verwacht;
    for (const std::string& r : alles) verwacht += r + "\r\n";
    EXPECT_EQ(log(), verwacht) << g.naam;
  }
}

// A letter code page 437 lacks is stored as what stands for it ("/O" for
// the O with a stroke): each value that holds one is named with its record
// and as read, once (a place in every record that uses it), and one with a
// letter stored as "?" only as such. Place names that differ but are stored alike are one place: every record
// with that place is named, also those read before the names met. "@@" in a
// value is one "@"; a pointer and an escape before a date stay as they are.
TEST_F(GedcomImport, BenaderdeTekensSamengevoegdePlaatsenEnApenstaartjes) {
  const std::string vervangen = " - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": ";
  const std::string riga = "\xD0\xA0\xD0\xB8\xD0\xB3\xD0\xB0";  // in UTF-8; read as "????"
  const std::string kiev = "\xD0\x9A\xD0\xB8\xD0\xB5\xD0\xB2";
  // A general remark of person 2, and the next in its chain.
  const auto opm = [](int volgende) {
    return "rubriek=4096 bij=2 prog=23 volg=0 zelfde=" + std::to_string(volgende) + " tekst=";
  };
  const struct {
    const char* naam;
    std::vector<std::string> plaatsen;  // the place file before the import
    Regels regels;                      // the file between HEAD and TRLR
    Regels inhoud;                      // every record of the set afterwards
    Regels log;                         // what is logged before "Importeren voltooid"
  } gevallen[] = {
      {"letters the record files hold as what stands for them",
       {},
       {"1 CHAR WIN", "0 @I1@ INDI", "1 NAME Mac \xCDmar /Ua Briain/", "1 BIRT", "2 PLAC \xD8rsted", "1 DEAT",
        "2 PLAC \xD8rsted", "1 NOTE Gr\xE3o-Par\xE1", "0 @I2@ INDI", "1 NAME Louise /de PENTHI\xC8VRE/",
        "1 OCCU smi\xF0 \xD8", "0 @F1@ FAM", "1 MARR", "2 PLAC S\xE3o Paulo"},
       {"P2 achternaam=Ua Briain voornaam=Mac 'Imar gebplaats=2 ovlplaats=2 opm=2 opmcode=4096",
        "P3 achternaam=de PENTHI`EVRE voornaam=Louise beroep=smi? /O", "R2 whuwplaats=3", "L2 /Orsted", "L3 S~ao Paulo",
        "O2 " + opm(0) + "Gr~ao-Par\xA0"},
       {"P-I1" + kOpgeslagenBenaderd + "INDI-NAME : Mac \xCDmar /Ua Briain/",
        "P-I1" + kOpgeslagenBenaderd + "INDI-BIRT-PLAC : \xD8rsted",
        "P-I1" + kOpgeslagenBenaderd + "INDI-DEAT-PLAC : \xD8rsted",
        "P-I2" + kOpgeslagenBenaderd + "INDI-NAME : Louise /de PENTHI\xC8VRE/",
        "P-I2" + vervangen + "INDI-OCCU : smi\xF0 \xD8", "R-F1" + kOpgeslagenBenaderd + "FAM-MARR-PLAC : S\xE3o Paulo",
        "P-I1" + kOpgeslagenBenaderd + "INDI-NOTE : Gr\xE3o-Par\xE1"}},
      {"place names that read alike, and names that differ only in letter case",
       {},
       {"1 CHAR UTF-8", "0 @I1@ INDI", "1 BIRT", "2 PLAC " + riga, "0 @I2@ INDI", "1 BIRT", "2 PLAC " + kiev,
        "0 @I3@ INDI", "1 BIRT", "2 PLAC " + riga, "1 DEAT", "2 PLAC verm. " + kiev, "0 @I4@ INDI", "1 BIRT",
        "2 PLAC Amsterdam", "1 DEAT", "2 PLAC AMSTERDAM"},
       {"P2 gebplaats=2", "P3 gebplaats=2", "P4 gebplaats=2 ovlplaats=10002", "P5 gebplaats=3 ovlplaats=3", "L2 ????",
        "L3 Amsterdam"},
       {"P-I1" + vervangen + "INDI-BIRT-PLAC : ????", "P-I2" + vervangen + "INDI-BIRT-PLAC : ????",
        samen("P-I1", "INDI-BIRT-PLAC : ????", "2: ????"), samen("P-I2", "INDI-BIRT-PLAC : ????", "2: ????"),
        "P-I3" + vervangen + "INDI-BIRT-PLAC : ????", samen("P-I3", "INDI-BIRT-PLAC : ????", "2: ????"),
        "P-I3" + vervangen + "INDI-DEAT-PLAC : verm. ????", samen("P-I3", "INDI-DEAT-PLAC : verm. ????", "2: ????")}},
      {"names that store as a place of the place file",
       {"????", "/Orsted", "Sint-Michielsgestel-Noord"},
       {"1 CHAR UTF-8", "0 @I1@ INDI", "1 BIRT", "2 PLAC " + riga, "1 DEAT", "2 PLAC \xC3\x98rsted", "0 @I2@ INDI",
        "1 BIRT", "2 PLAC Sint-Michielsgestel-Noordoost", "1 DEAT", "2 PLAC ????"},
       {"P2 gebplaats=2 ovlplaats=3", "P3 gebplaats=4 ovlplaats=2", "L2 ????", "L3 /Orsted",
        "L4 Sint-Michielsgestel-Noord"},
       {"P-I1" + vervangen + "INDI-BIRT-PLAC : ????", samen("P-I1", "INDI-BIRT-PLAC : ????", "2: ????"),
        "P-I1" + kOpgeslagenBenaderd + "INDI-DEAT-PLAC : \xD8rsted",
        "P-I2 - Te lang voor het veld, ingekort: INDI-BIRT-PLAC : Sint-Michielsgestel-Noordoost",
        samen("P-I2", "INDI-BIRT-PLAC : Sint-Michielsgestel-Noordoost", "4: Sint-Michielsgestel-Noord"),
        samen("P-I2", "INDI-DEAT-PLAC : ????", "2: ????")}},
      // Letters that the export writes from the caret or tilde before them
      // come back as those two characters: named only when another
      // program wrote the file. A letter the export writes from a single
      // character the DOS program stored is named all the same.
      {"letters with a caret or tilde, from this program's own export",
       {},
       {"1 SOUR MV77_voor_Windows", "1 CHAR ANSEL", "0 @I1@ INDI",
        "1 NAME Jo\xE4"
        "ao /Plantagen\xE3"
        "Et/",
        "1 BIRT",
        "2 PLAC S\xE4"
        "ao Paulo",
        "1 OCCU \xE2"
        "Imar"},
       {"P2 achternaam=Plantagen^Et voornaam=Jo~ao gebplaats=2 beroep='Imar", "L2 S~ao Paulo"},
       {"P-I1" + kOpgeslagenBenaderd + "INDI-OCCU : \xCDmar"}},
      {"letters with a caret or tilde, from another program",
       {},
       {"1 SOUR ANDER", "1 CHAR ANSEL", "0 @I1@ INDI",
        "1 NAME Jo\xE4"
        "ao /Plantagen\xE3"
        "Et/",
        "1 BIRT",
        "2 PLAC S\xE4"
        "ao Paulo"},
       {"P2 achternaam=Plantagen^Et voornaam=Jo~ao gebplaats=2", "L2 S~ao Paulo"},
       {"P-I1" + kOpgeslagenBenaderd + "INDI-NAME : Jo\xE3o /Plantagen\xCAt/",
        "P-I1" + kOpgeslagenBenaderd + "INDI-BIRT-PLAC : S\xE3o Paulo"}},
      {"\"@@\" in a value, a note and its continuation lines",
       {},
       {"0 @I1@ INDI", "1 NAME Jan@@Piet /Smit@@Jansen/", "1 OCCU mail jan@@example.nl", "1 BIRT",
        "2 DATE @#DJULIAN@ 1 JAN 1700", "2 PLAC Ede@@Oost", "1 NOTE Mail jan@@example.nl", "2 CONT of piet@@",
        "2 CONC example.nl", "1 NOTE @@N1@", "1 NOTE @N1@", "1 SOUR boek@@2", "1 FAMS @@F1@", "1 EVEN",
        "2 PLAC Ede@@West", "0 @N1@ NOTE tekst@@met", "1 CONC @@", "0 @F1@ FAM"},
       {"P2 achternaam=Smit@Jansen voornaam=Jan@Piet gebplaats=2 beroep=mail jan@example.nl opm=2 opmcode=4096", "R2 ",
        "L2 Ede@Oost", "O2 " + opm(3) + "Mail jan@example.nl of piet@example.nl", "O3 " + opm(4) + "@N1@",
        "O4 " + opm(5) + "tekst@met@", "O5 " + opm(6) + "Bron: boek@2", "O6 " + opm(0) + "INDI-EVEN-PLAC : Ede@West"},
       {"P-I1 - Onbekende datum: @#DJULIAN@ 1 JAN 1700", "P-I1 - Verwijzing niet gevonden: INDI-FAMS : @@F1@",
        "P-I1 - EVENT tags worden opgelsagen als ALGEMENE OPMERKING: INDI-EVEN-PLAC"}},
  };
  for (const auto& g : gevallen) {
    nieuweSet();
    schrijfPlaatsen(g.plaatsen);
    std::string bestand = "0 HEAD\n";
    for (const std::string& r : g.regels) bestand += r + "\n";
    EXPECT_EQ(importeer(bestand + "0 TRLR\n").soort, Soort::Voltooid) << g.naam;
    EXPECT_TRUE(meldingen().empty()) << g.naam;
    EXPECT_EQ(inhoud(), g.inhoud) << g.naam;
    EXPECT_EQ(log(), logRegels(g.log)) << g.naam;
  }
}

// The first of two facts of a kind stands, the first FAMC gives the
// parents, a divorce N is none, an unknown religion is stored as the table
// lookup gives it, and a source citation gives its source's title, before or
// after its record; each thing not stored is one log line. Every family link
// goes both ways afterwards: the program's checks find nothing.
TEST_F(GedcomImport, EersteFeitEnTweezijdigeKoppelingen) {
  const GedcomUitkomst uitkomst = importeer(ged({"0 HEAD",
                                                 "0 @S1@ SOUR",
                                                 "1 TITL Doopboek Utrecht",
                                                 "2 CONC  1800-1810",
                                                 "0 @I1@ INDI",
                                                 "1 NAME Jan /Jansen/",
                                                 "1 SEX M",
                                                 "1 BIRT",
                                                 "2 DATE 2 MAY 1802",
                                                 "2 PLAC Utrecht",
                                                 "2 SOUR @S1@",
                                                 "3 PAGE 12",
                                                 "1 BIRT",
                                                 "2 DATE 1802",
                                                 "1 CHR",
                                                 "2 DATE 5 MAY 1802",
                                                 "1 BAPM",
                                                 "2 DATE 6 MAY 1802",
                                                 "1 OCCU Smid",
                                                 "1 OCCU",
                                                 "1 RELI Roman Catholic",
                                                 "1 SOUR @S2@",
                                                 "1 SOUR @S9@",
                                                 "1 FAMS @F1@",
                                                 "0 @I2@ INDI",
                                                 "1 NAME Anna /Smit/",
                                                 "1 SEX F",
                                                 "1 FAMS @F1@",
                                                 "1 FAMS @F2@",
                                                 "0 @I3@ INDI",
                                                 "1 NAME Piet /Jansen/",
                                                 "1 FAMC @F1@",
                                                 "1 FAMC @F2@",
                                                 "0 @I4@ INDI",
                                                 "1 NAME Kees /Jansen/",
                                                 "1 SEX M",
                                                 "1 FAMC @F1@",
                                                 "1 FAMS @F2@",
                                                 "0 @I5@ INDI",
                                                 "1 NAME Mien /Jansen/",
                                                 "0 @F1@ FAM",
                                                 "1 HUSB @I1@",
                                                 "1 WIFE @I2@",
                                                 "1 CHIL @I3@",
                                                 "1 CHIL @I5@",
                                                 "1 DIV N",
                                                 "0 @F2@ FAM",
                                                 "1 HUSB @I5@",
                                                 "1 CHIL @I3@",
                                                 "1 CHIL @I4@",
                                                 "0 @S2@ SOUR",
                                                 "1 TITL Bevolkingsregister",
                                                 "0 TRLR"}));
  EXPECT_EQ(uitkomst.soort, Soort::Voltooid);
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(persoon(2),
            "achternaam=Jansen voornaam=Jan geslacht=M geb=02-05-1802 gebplaats=2 doop=05-05-1802 religie=Ro rel1=2 "
            "beroep=Smid opm=2 opmcode=4104");
  // A FAMS takes an empty place of its family, a HUSB or WIFE a free place of
  // the partner; a family that names another partner is let go of.
  EXPECT_EQ(persoon(3), "achternaam=Smit voornaam=Anna geslacht=V rel1=2 rel2=3");
  EXPECT_EQ(persoon(4), "achternaam=Jansen voornaam=Piet ouders=2");
  EXPECT_EQ(persoon(5), "achternaam=Jansen voornaam=Kees geslacht=M ouders=2");
  EXPECT_EQ(persoon(6), "achternaam=Jansen voornaam=Mien rel1=3 ouders=2");
  EXPECT_EQ(relatie(2), "man=2 vrouw=3 kind1=4 kind2=6 kind3=5");
  EXPECT_EQ(relatie(3), "man=6 vrouw=3");
  EXPECT_EQ(opmerkingen(), (Regels{"rubriek=8 bij=2 prog=23 volg=0 zelfde=3 tekst=Bron: Doopboek Utrecht 1800-1810",
                                   "rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 tekst=Bron: Bevolkingsregister"}));
  const std::string later = " - Volgend gegeven van dezelfde soort niet overgenomen, alleen het eerste telt: ";
  EXPECT_EQ(log(), logRegels({
                       "P-I1 - Onbekende tag: INDI-BIRT-SOUR-PAGE : 12",
                       "P-I1" + later + "INDI-BIRT : ; DATE 1802",
                       "P-I1" + later + "INDI-BAPM : ; DATE 6 MAY 1802",
                       "P-I1 - Niet in de tabel van gezindten, opgeslagen als \"Ro\": INDI-RELI : Roman Catholic",
                       "P-I3" + later + "INDI-FAMC : @F2@",
                       "R-F2 - Kind niet opgeslagen, het heeft andere ouders (R-F1): FAM-CHIL : @I3@",
                       "R-F2 - Kind niet opgeslagen, het heeft andere ouders (R-F1): FAM-CHIL : @I4@",
                       "P-I4 - Relatie niet opgeslagen, de relatie heeft andere partners: INDI-FAMS : @F2@",
                       "P-I1 - Verwijzing niet gevonden: INDI-SOUR : @S9@",
                   }));
  EXPECT_EQ(controle(), Regels{});
}

}  // namespace

namespace {

std::string grampsBestand(const std::string& naam) {
  std::ifstream in(std::string(std::getenv("MV77_TEST_SOURCE")) + "/exchange/gramps/" + naam, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Verwacht {
  std::string voornaam;
  std::string achternaam;
  std::string gebJaar;
};

// Every person's names and birth year, read from the file with a plain
// reading of its lines.
std::vector<Verwacht> personenIn(const std::string& bestand) {
  std::vector<Verwacht> personen;
  std::istringstream in(bestand);
  std::string regel, vorige;
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (regel.starts_with("0 @I")) personen.emplace_back();
    if (regel.starts_with("1 NAME ") && !personen.empty()) {
      std::string naam = regel.substr(7);
      size_t slash = naam.find('/');
      personen.back().voornaam = naam.substr(0, slash - 1);
      personen.back().achternaam = naam.substr(slash + 1, naam.rfind('/') - slash - 1);
    }
    if (regel.starts_with("2 DATE ") && vorige == "1 BIRT") {
      // The first number of four digits is the (first) year.
      std::istringstream woorden(regel.substr(7));
      std::string woord;
      while (woorden >> woord && !(woord.size() == 4 && std::isdigit(static_cast<unsigned char>(woord[0])))) {
      }
      personen.back().gebJaar = woord;
    }
    vorige = regel;
  }
  return personen;
}

}  // namespace

// The fixture: a generated file of 45 persons in 15 families, imported into
// Gramps 5.1 and exported again by it (UTF-8, its own tags, note records).
TEST_F(GedcomImport, EenBestandVanGrampsKomtHeelOver) {
  const std::string bestand = grampsBestand("klein_gramps.ged");
  ASSERT_FALSE(bestand.empty());
  EXPECT_EQ(importeer(bestand).soort, Soort::Voltooid);
  EXPECT_TRUE(meldingen().empty());

  std::vector<Verwacht> inBestand = personenIn(bestand);
  ASSERT_EQ(inBestand.size(), 45u);
  EXPECT_EQ(personen(), 45);
  EXPECT_EQ(relaties(), 15);
  for (size_t i = 0; i < inBestand.size(); ++i) {
    std::string gelezen = persoon(static_cast<int>(i) + 2);
    const Verwacht& v = inBestand[i];
    EXPECT_NE(gelezen.find("achternaam=" + WindowsNaarDos(rt::Utf8ToCp1252(v.achternaam)) +
                           " voornaam=" + WindowsNaarDos(rt::Utf8ToCp1252(v.voornaam)) + " "),
              std::string::npos)
        << gelezen;
    EXPECT_NE(gelezen.find("-" + v.gebJaar + " "), std::string::npos) << gelezen << " " << v.gebJaar;
  }
  EXPECT_EQ(persoon(2),
            "achternaam=de Boer voornaam=Jacob geslacht=M geb=23-01-1618 gebplaats=2 ovl=25-02-1672 ovlplaats=3 "
            "begr=00-00-1698 begrplaats=4 rel1=2 beroep=kleermaker");
  EXPECT_EQ(log().find("Onbekende datum"), std::string::npos);
}

// The fixture: a file with alternative names, surname prefixes and shared
// notes, imported into Gramps 5.1 and exported again by it (which writes the
// prefix apart, marks each child by birth and adds change times).
TEST_F(GedcomImport, NamenEnNotitiesVanGramps) {
  const std::string bestand = grampsBestand("namen_notities_gramps.ged");
  ASSERT_FALSE(bestand.empty());
  EXPECT_EQ(importeer(bestand).soort, Soort::Voltooid);
  EXPECT_EQ(persoon(2),
            "achternaam=Percy voornaam=Henry geslacht=M geb=20-05-1364 gebplaats=2 rel1=2 opm=2 opmcode=4096");
  EXPECT_EQ(persoon(3), "achternaam=ter Horst voornaam=Pieter geslacht=M ouders=2 opm=3 opmcode=4096");
  EXPECT_EQ(persoon(4), "achternaam=van den Berg voornaam=Anna geslacht=V rel1=2 opm=4 opmcode=4096");
  EXPECT_EQ(relatie(2), "man=2 vrouw=4 kind1=3 opm=5 opmcode=-256");
  const std::string gedeeld = "tekst=Een gedeelde notitie over twee regels, met een vervolg";
  EXPECT_EQ(opmerkingen(), (Regels{"rubriek=4096 bij=2 prog=23 volg=0 zelfde=0 " + gedeeld,
                                   "rubriek=4096 bij=3 prog=23 volg=0 zelfde=0 tekst=Tweede notitie",
                                   "rubriek=4096 bij=4 prog=23 volg=0 zelfde=0 " + gedeeld,
                                   "rubriek=-256 bij=2 prog=23 volg=0 zelfde=0 tekst=Tweede notitie"}));
  EXPECT_EQ(log(), logRegels({"P-I0001 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : Harry "
                              "/Hotspur/; TYPE aka; GIVN Harry; SURN Hotspur",
                              "P-I0003 - Volgende naam niet overgenomen, alleen de eerste naam telt: INDI-NAME : Anna "
                              "/Percy/; TYPE married; GIVN Anna; SURN Percy"}));
}

// The fixture: a file with "@" in names, a place, an occupation and notes,
// imported into Gramps 5.1 and exported again by it, which writes each "@"
// of a value as "@@" and the notes as note records.
TEST_F(GedcomImport, ApenstaartjesVanGramps) {
  const std::string bestand = grampsBestand("apenstaartje_gramps.ged");
  ASSERT_FALSE(bestand.empty());
  EXPECT_EQ(importeer(bestand).soort, Soort::Voltooid);
  const std::string opm = " prog=23 volg=0 zelfde=0 tekst=";
  EXPECT_EQ(inhoud(),
            (Regels{"P2 achternaam=Smit@Jansen voornaam=Jan@Piet geslacht=M geb=01-01-1900 gebplaats=2 rel1=2 "
                    "beroep=mail jan@example.nl opm=2 opmcode=4096",
                    "P3 achternaam=Bos voornaam=Marie geslacht=V rel1=2",
                    "R2 man=2 vrouw=3 whuwplaats=3 opm=3 opmcode=-256", "L2 Ede@Oost", "L3 Leiden@Noord",
                    "O2 rubriek=4096 bij=2" + opm + "Mail jan@example.nl of @piet tweede regel met @",
                    "O3 rubriek=-256 bij=2" + opm + "Getrouwd@stadhuis"}));
  EXPECT_EQ(log(), logRegels({}));
}
