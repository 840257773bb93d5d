// The program's own GEDCOM export read back by its import into an empty set:
// every line the export writes is read without a log line, except where
// something is really not stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/Hoofdmodule.h"
#include "exchange/ExpGedcom.h"
#include "exchange/ExportSet.h"
#include "exchange/ExportTest.h"
#include "exchange/GedcomImport.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/Familie.h"
#include "support/ProefSet.h"

namespace {

using namespace headless;

class GedcomTerug : public exporttest::ExportTest {
 protected:
  // Everything exported into UIT.GED, up to the closing of the viewer.
  void exporteer() {
    ExpGedcom& venster = forms::get<ExpGedcom>();
    venster.Bestandsnaam.SetText(dir / "UIT.GED");
    std::vector<Step> stappen = KiesAlles();
    stappen.push_back(Click("OKButton"));
    stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Click("BackButton"));
    backend.Queue(stappen);
    venster.Show(forms::vbModal);
    meldingen();
  }

  // The file imported into an empty set; its log.
  std::string importeer(gedcom::GedcomUitkomst::Soort soort = gedcom::GedcomUitkomst::Soort::Voltooid,
                        const std::string& naam = "UIT.GED") {
    files::CloseAll();
    for (const char* f : kBestanden) std::filesystem::remove(dir / f);
    proef::OpenLegeSet();
    gedcom::GedcomVoortgang stil;
    EXPECT_EQ(gedcom::ImporteerGedcom(dir / naam, stil).soort, soort);
    EXPECT_TRUE(meldingen().empty());
    return dir.read("DATA/PROEF/TEKST/GEDCOM.LOG");
  }

  // The bytes of the set's four files.
  std::vector<std::string> set() const {
    std::vector<std::string> bytes;
    for (const char* f : kBestanden) bytes.push_back(dir.read(f));
    return bytes;
  }

  static constexpr const char* kBestanden[] = {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"};

  static void zetRelatie(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden) {
    RelatieMV77 r;
    ASSERT_TRUE(r.Lees(nr));
    for (const auto& [veld, waarde] : velden) r.Zet(veld, waarde);
    HM().RelNr = nr;
    ASSERT_TRUE(r.Schrijf());
  }
};

// The export set with a remark on every field of a person and a relation, a
// kind of union under living together, a remark on an empty date and an
// empty place, and a religion the table does not name: the log says only
// that the import is done.
TEST_F(GedcomTerug, DeEigenExportGeeftEenLegeLog) {
  for (int16_t rubriek = 1; rubriek <= 4096; rubriek *= 2) {
    exportset::Opmerking(2, 0, rubriek, {"Opmerking " + std::to_string(rubriek)});
  }
  exportset::Opmerking(5, 0, 4, {"Plaats onbekend."});
  // Typed with line breaks and a link of 70 characters on a line of its
  // own, and a word longer than a line, as the remark editor stores them.
  exportset::Opmerking(3, 0, 4096,
                       {"Doopakte gevonden in het archief van Brabant, zie:\r\n",
                        "https://www.openarchieven.nl/bhic:8f3c2a1e-7d4b-4c1a-9e2f-0a1b2c3d4e5f\r\nBron",
                        "bekeken in 2024.", std::string(80, 'x'), std::string(46, 'x') + " voor de akte."});
  // An empty line first, a list whose items are indented, and a line that
  // holds only the break between two lines.
  exportset::Opmerking(4, 0, 4096,
                       {"\r\nKinderen:\r\n", "  Hendrikus, ged. 3 mei 1850\r\n", "  Johanna, ged. 12 juni 1852", "\r\n",
                        "Bron bekeken in 2024."});
  for (int16_t rubriek : {-1, -2, -4, -8, -16, -32, -64, -128, -256}) {
    exportset::Opmerking(0, 2, rubriek, {"Relatie " + std::to_string(rubriek)});
  }
  exportset::Opmerking(0, 3, -256, {"Samen in Leiden."});
  exportset::Opmerking(0, 5, -64, {"Scheiding uitgesproken."});
  zetRelatie(3, {{"HuwSoort", "RK"}});
  zetRelatie(4, {{"Religie", "XY"}});
  exporteer();

  // The set holds a baptism place beside a birth between two dates, and a
  // burial place beside such a death: the export carries them, and the
  // import stores them beside the upper bounds.
  EXPECT_EQ(importeer(), "Importeren voltooid\r\n");
}

// The remarks of a person (rubrieken 1 to 4096) or a relation (-1 to -256),
// one line each: "8 text" for every remark on a field, in the order of the
// fields.
std::vector<std::string> opmerkingenVan(bool relatie, int16_t nr) {
  int16_t code = 0, eerste = 0;
  if (relatie) {
    RelatieMV77 r;
    EXPECT_TRUE(r.Lees(nr));
    code = r.OpmCode();
    eerste = r.OpmRecord();
  } else {
    PersoonMV77 p;
    EXPECT_TRUE(p.Lees(nr));
    code = p.OpmCode();
    eerste = p.OpmRecord();
  }
  std::vector<std::string> opmerkingen;
  for (int bit = 1; bit <= (relatie ? 256 : 4096); bit *= 2) {
    const auto rubriek = static_cast<int16_t>(relatie ? -bit : bit);
    for (int16_t regel = 1;; regel += 10) {
      const std::string tekst = OpmMV77().OpmerkingTekst(code, eerste, rubriek, regel, false);
      if (tekst.empty()) break;
      opmerkingen.push_back(std::to_string(rubriek) + " " + tekst);
    }
  }
  return opmerkingen;
}

// Persons and relations with a remark on every field, each in one of the
// forms its events take in the file, exported and imported into an empty
// set: every remark comes back on its own field, and the log says only that
// the import is done.
TEST_F(GedcomTerug, ElkeOpmerkingKomtTerugOpHaarEigenVeld) {
  testsupport::Familie fam;
  const std::string ede = std::to_string(fam.Plaats("Ede", "GE"));
  const struct {
    const char* naam;
    bool relatie;
    testsupport::FamilieVelden velden;
  } rijen[] = {
      {"Persoon met alles",
       false,
       {{"Voornaam", "Jan"},
        {"Achternaam", "Berg"},
        {"GebDatum", "15-03-1850"},
        {"GebPlaats", ede},
        {"DoopDatum", "17-03-1850"},
        {"DoopPlaats", ede},
        {"DoopReligie", "RK"},
        {"OvlDatum", "01-02-1920"},
        {"OvlPlaats", ede},
        {"BegrDatum", "04-02-1920"},
        {"BegrPlaats", ede},
        {"Beroep", "smid"}}},
      {"Persoon zonder gegevens", false, {}},
      // The baptism and burial dates hold the upper bounds.
      {"Geboren en overleden tussen twee datums",
       false,
       {{"GebCorr", "T"},
        {"GebDatum", "  -  -1850"},
        {"DoopDatum", "  -  -1851"},
        {"DoopPlaats", ede},
        {"OvlCorr", "T"},
        {"OvlDatum", "  -  -1920"},
        {"BegrDatum", "  -  -1921"},
        {"BegrPlaats", ede}}},
      {"Gecremeerd", false, {{"BegrCrem", "1"}, {"BegrDatum", "04-02-1920"}}},
      {"Huwelijk en kerkelijk huwelijk (MARR, ORDI)",
       true,
       {{"OtrDatum", "01-04-1874"},
        {"OtrPlaats", ede},
        {"HuwSwPs", "0"},
        {"WHuwDatum", "01-05-1874"},
        {"WHuwPlaats", ede},
        {"HuwSoort", "BS"},
        {"KHuwDatum", "02-05-1874"},
        {"KHuwPlaats", ede},
        {"Religie", "RK"}}},
      {"Samenwonen en scheiding (MARC, DIVF)",
       true,
       {{"HuwSwPs", "1"},
        {"WHuwDatum", "01-05-1974"},
        {"WHuwPlaats", ede},
        {"KHuwSch", "1"},
        {"KHuwDatum", "03-06-1999"},
        {"KHuwPlaats", ede}}},
      {"Geregistreerd partnerschap (MARS)", true, {{"HuwSwPs", "2"}, {"WHuwDatum", "01-05-2004"}}},
      {"Relatie zonder gegevens", true, {}},
      // The church date holds the upper bound.
      {"Huwelijk tussen twee datums",
       true,
       {{"HuwCorr", "T"}, {"WHuwDatum", "  -  -1874"}, {"KHuwDatum", "  -  -1875"}, {"KHuwPlaats", ede}}},
  };
  std::vector<int16_t> eigenaren;
  std::vector<std::vector<std::string>> verwacht;
  for (const auto& rij : rijen) {
    const int16_t nr = rij.relatie ? fam.Relatie(0, 0, rij.velden) : fam.Persoon("", "", "M", rij.velden);
    eigenaren.push_back(nr);
    std::vector<std::string> opmerkingen;
    for (int bit = 1; bit <= (rij.relatie ? 256 : 4096); bit *= 2) {
      const auto rubriek = static_cast<int16_t>(rij.relatie ? -bit : bit);
      const std::string tekst = std::string(rij.naam) + ", veld " + std::to_string(rubriek);
      exportset::Opmerking(rij.relatie ? 0 : nr, rij.relatie ? nr : 0, rubriek, {tekst});
      opmerkingen.push_back(std::to_string(rubriek) + " " + tekst);
    }
    verwacht.push_back(opmerkingen);
  }
  exporteer();

  EXPECT_EQ(importeer(), "Importeren voltooid\r\n");
  for (size_t i = 0; i < std::size(rijen); ++i) {
    EXPECT_EQ(opmerkingenVan(rijen[i].relatie, eigenaren[i]), verwacht[i]) << rijen[i].naam;
  }
}

// A file of another program with what once did not come back through the
// program's own GEDCOM: a sex that is not known (logged where it is none the
// program has), qualifiers of dates that
// could not be read, two blanks in a surname, control characters in a name
// and a note. Imported, exported and imported again, the set is the same,
// byte for byte: the first import's log names what it could not store, the
// export's log and the second import's have nothing to say of it.
TEST_F(GedcomTerug, EenGeimporteerdBestandKomtHeelTerug) {
  const std::string nul(1, '\0');
  dir.write("IN.GED",
            "0 HEAD\r\n1 CHAR ANSEL\r\n"
            "0 @I1@ INDI\r\n1 NAME Jan /de  Lacy/\r\n1 SEX U\r\n1 BIRT\r\n2 DATE ABT    1103/1105\r\n"
            "1 DEAT\r\n2 DATE aft. 499 ?522\r\n1 FAMS @F1@\r\n"
            "0 @I2@ INDI\r\n1 NAME Marie\x01\x07 /Bos/\r\n1 SEX X\r\n1 BIRT\r\n2 DATE ABT 85\r\n"
            "1 NOTE Een" +
                nul + " opmerking met\x1B stuurtekens\r\n1 FAMS @F1@\r\n" +
                "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 MARR\r\n2 DATE BEF 85\r\n0 TRLR\r\n");
  const std::string stuurtekens = " - Stuurtekens niet opgeslagen, vervangen door een spatie: ";
  EXPECT_EQ(importeer(gedcom::GedcomUitkomst::Soort::Voltooid, "IN.GED"),
            "P-I1 - Onbekende datum: ABT    1103/1105\r\n"
            "P-I1 - Onbekende datum: aft. 499 ?522\r\n"
            "P-I2" +
                stuurtekens + "INDI-NAME : Marie<SOH><BEL> /Bos/\r\n" +
                "P-I2 - Geslacht dat het programma niet kent, opgeslagen als onbekend (O): INDI-SEX : X\r\n"
                "P-I2 - Onbekende datum: ABT 85\r\n"
                "R-F1 - Onbekende datum: BEF 85\r\n"
                "P-I2" +
                stuurtekens + "INDI-NOTE : Een<NUL> opmerking met<ESC> stuurtekens\r\n" + "Importeren voltooid\r\n");
  const std::vector<std::string> eerst = set();
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(2));
  EXPECT_EQ(p.GeslachtOpgeslagen(), "O");
  EXPECT_EQ(p.GebCorr() + p.OvlCorr(), "CN");
  EXPECT_EQ(p.AchterNaamTrue(), "de  Lacy");

  exporteer();
  for (const std::string& regel : exporttest::Regels(dir.read("DATA/PROEF/TEKST/GEDCOM.LOG"))) {
    EXPECT_FALSE(regel.starts_with("P") || regel.starts_with("R")) << regel;
  }
  const std::vector<std::string> ged = exporttest::Regels(dir.read("UIT.GED"));
  for (const char* regel : {"1 SEX U", "2 DATE (ABT)", "2 DATE (AFT)", "2 DATE (BEF)", "2 SURN de  Lacy"}) {
    EXPECT_NE(std::find(ged.begin(), ged.end(), regel), ged.end()) << regel;
  }
  EXPECT_EQ(importeer(), "Importeren voltooid\r\n");
  EXPECT_EQ(set(), eerst);
}

// The lines of a log that begin with the label.
std::vector<std::string> regelsVan(const std::string& log, const std::string& label) {
  std::vector<std::string> regels;
  for (const std::string& regel : exporttest::Regels(log)) {
    if (regel.starts_with(label)) regels.push_back(regel);
  }
  return regels;
}

// The names of the set's place file, sorted.
std::vector<std::string> plaatsnamen() {
  PlaatsMV77 plaatsen;
  std::vector<std::string> namen;
  for (int16_t nr = 2; nr <= plaatsen.AantalRecords(); ++nr) namen.push_back(plaatsen.Naam(nr));
  std::sort(namen.begin(), namen.end());
  return namen;
}

// Place names that end in "?": letters an earlier import stored as "?" as
// code page 437 lacks them, or the name's own. Each, plain, presumed or
// uncertain, in every place field of a person and of a relation: the
// program's own export, imported into an empty set, gives every field the
// same place with the same mark, adds no place the set did not hold, and
// neither log has a word to say of them.
TEST_F(GedcomTerug, PlaatsnamenOpEenVraagtekenKomenTerugMetHunTeken) {
  const struct {
    std::string naam;
    int offset;  // 0, 10000 presumed, 20000 uncertain
  } rijen[] = {
      {"Kyiv, ???????", 0}, {"Kyiv, ???????", 10000}, {"Kyiv, ???????", 20000},
      {"?????, ?????", 0},  {"?????, ?????", 10000},  {"?????, ?????", 20000},
      {"Waar?", 0},         {"Waar?", 10000},         {"Ede ??", 20000},
      {"???", 0},
  };
  const char* const persoonsvelden[] = {"GebPlaats", "DoopPlaats", "OvlPlaats", "BegrPlaats"};
  const char* const relatievelden[] = {"OtrPlaats", "WHuwPlaats", "KHuwPlaats"};
  std::map<std::string, int16_t> plaatsNr;
  std::vector<std::pair<int16_t, int16_t>> eigenaars;  // the person and the relation of each row
  std::vector<std::string> getoond;                    // each row's place as the program shows it
  for (const auto& rij : rijen) {
    PlaatsMV77 plaatsen;
    int16_t& nr = plaatsNr[rij.naam];
    if (nr == 0) {
      nr = static_cast<int16_t>(plaatsen.AantalRecords() + 1);
      ASSERT_EQ(plaatsen.VoegToe(nr, rij.naam, ""), nr);
    }
    const std::string code = std::to_string(nr + rij.offset);
    getoond.push_back(plaatsen.Naam2(static_cast<int16_t>(nr + rij.offset)));
    testsupport::FamilieVelden persoon, relatie;
    for (const char* veld : persoonsvelden) persoon.push_back({veld, code});
    for (const char* veld : relatievelden) relatie.push_back({veld, code});
    testsupport::Familie familie;
    const int16_t p = familie.Persoon("Rij", "Plaats", "M", persoon);
    eigenaars.emplace_back(p, familie.Relatie(p, 0, relatie));
  }
  const std::vector<std::string> namen = plaatsnamen();
  exporteer();
  const std::string exportLog = dir.read("DATA/PROEF/TEKST/GEDCOM.LOG");
  for (const auto& [persoon, relatie] : eigenaars) {
    EXPECT_EQ(regelsVan(exportLog, "P" + std::to_string(persoon) + " "), std::vector<std::string>{});
    EXPECT_EQ(regelsVan(exportLog, "R" + std::to_string(relatie) + " "), std::vector<std::string>{});
  }

  EXPECT_EQ(importeer(), "Importeren voltooid\r\n");
  EXPECT_EQ(plaatsnamen(), namen);
  PlaatsMV77 plaatsen;
  for (size_t i = 0; i < std::size(rijen); ++i) {
    SCOPED_TRACE(getoond[i]);
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(eigenaars[i].first));
    RelatieMV77 r;
    ASSERT_TRUE(r.Lees(eigenaars[i].second));
    for (const int16_t code : {p.GebPlaatsNr(), p.DoopPlaatsNr(), p.OvlPlaatsNr(), p.BegrPlaatsNr(), r.OtrPlaatsNr(),
                               r.WetHuwPlaatsNr(), r.KHuwPlaatsNr()}) {
      EXPECT_EQ(plaatsen.Naam2(code), getoond[i]);
    }
  }
}

// Whether a log holds a control character other than the tab and its line
// ends.
bool heeftStuurteken(const std::string& log) {
  return std::any_of(log.begin(), log.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t' && c != '\r' && c != '\n') || code == 0x7F;
  });
}

// Each value in a field of a person of its own, exported and read back into
// an empty set: it comes back as the record files held it, or the export's
// log names what the file could not carry as it was, and the import's log
// what it could not store of what the file said. No log holds a control
// character.
TEST_F(GedcomTerug, ElkeWaardeKomtTerugOfStaatInDeLog) {
  enum class Veld {
    Voornaam,
    Achternaam,
    Beroep,
    Begraven,
    Vermoedelijk,
    Onzeker,
    Opmerking,
    Geboren,
    Geslacht,
    Kwalificatie,  // of a birth without a date
    Periode,       // a birth between the date and a bound not known
  };
  const std::string benaderd = " - Tekens die het GEDCOM-bestand (ANSEL) niet kent, benaderd: ";
  const std::string ingekort = " - Te lang voor het veld, ingekort: ";
  const std::string merkteken = " - Plaatsnaam met een teken dat bij het inlezen als";
  const struct {
    Veld veld;
    std::string waarde;     // as the program sets it
    std::string terug;      // as the program reads it after the round trip
    std::string exportLog;  // the start of the export's line after the label, when it has one
    std::string importLog;  // the same of the import's line
  } rijen[] = {
      // Characters ANSEL lacks: written as text that reads as them, and
      // the guillemets as quotes, which keep the length.
      {Veld::Voornaam, "Jan \xABthe Noisy\xBB", "Jan \"the Noisy\"", benaderd + "2 GIVN : Jan \xABthe Noisy\xBB", ""},
      {Veld::Voornaam,
       "Johannes Cornelis \xAB"
       "de Stille\xBB",
       "Johannes Cornelis \"de Stille\"", benaderd, ""},
      {Veld::Beroep, "smid \xBD dag", "smid 1/2 dag", benaderd + "1 OCCU : smid \xBD dag (geschreven als smid 1/2 dag)",
       ""},
      {Veld::Beroep, "hoefsmid en wagenmaker \xBD dagen", "hoefsmid en wagenmaker 1/2 dag", benaderd,
       ingekort + "INDI-OCCU : hoefsmid en wagenmaker 1/2 dagen"},
      {Veld::Voornaam, "Jan\x95Piet", "Jan\xB7Piet", benaderd, ""},
      {Veld::Voornaam, "Jan\tPiet", "Jan Piet", benaderd, ""},
      // The caret and the tilde of the record files: in the letters they
      // make, before any other letter, and at the end.
      {Veld::Achternaam, "\x88Ile", "\x88Ile", "", ""},
      {Veld::Achternaam,
       "S\x98"
       "ao",
       "S\x98"
       "ao",
       "", ""},
      {Veld::Voornaam,
       "\x88"
       "a \x98n",
       "\x88"
       "a \x98n",
       "", ""},
      {Veld::Achternaam, "Ree\x88", "Ree\x88", "", ""},
      {Veld::Voornaam,
       "Ren\xE9"
       "e \xFF"
       "von",
       "Ren\xE9"
       "e \xFF"
       "von",
       "", ""},
      // An "@" anywhere in a value, written doubled and read as one.
      {Veld::Voornaam, "@Jan/Piet", "@Jan/Piet", "", ""},
      {Veld::Achternaam, "Smit@Jansen", "Smit@Jansen", "", ""},
      {Veld::Beroep, "mail jan@example.nl", "mail jan@example.nl", "", ""},
      {Veld::Begraven, "Ede@Oost", "Ede@Oost", "", ""},
      {Veld::Opmerking, "Mail jan@example.nl of @@ of @#DJULIAN@", "Mail jan@example.nl of @@ of @#DJULIAN@", "", ""},
      {Veld::Opmerking,
       "a\x98"
       "b c\x88",
       "a\x98"
       "b c\x88",
       "", ""},
      {Veld::Opmerking, "Prijs \xBD gulden", "Prijs 1/2 gulden", benaderd + "1 NOTE : Prijs \xBD gulden", ""},
      // Places: the marks of a presumed or uncertain place come back, a name
      // of question marks or digits or one that ends in "?" is a name, and
      // one that reads as another place is told.
      {Veld::Begraven, "??????", "??????", "", ""},
      {Veld::Begraven, "Leiden\x88", "Leiden\x88", "", ""},
      {Veld::Vermoedelijk, "Amsterdam", "verm. Amsterdam", "", ""},
      {Veld::Onzeker, "Leiden", "Leiden(?)", "", ""},
      {Veld::Onzeker, "Ede?", "Ede?(?)", "", ""},
      {Veld::Begraven, "Delft?", "Delft?", "", ""},
      {Veld::Begraven, "Delft (?)", "Delft(?)", merkteken, ""},
      {Veld::Begraven, "1850", "1850", "", ""},
      {Veld::Begraven, "Nieuw-Beijerland \xBD Oost", "Nieuw-Beijerland 1/2 Oost", benaderd, ""},
      {Veld::Begraven, "Nieuwerkerk aan den IJs \xBD", "Nieuwerkerk aan den IJs 1", benaderd,
       ingekort + "INDI-BURI-PLAC : Nieuwerkerk aan den IJs 1/2"},
      // Dates without a day, a month or a year.
      {Veld::Geboren, "15-03-1950", "15-03-1950", "", ""},
      {Veld::Geboren, "15-03-    ", "15-03-0000", "", ""},
      {Veld::Geboren, "  -03-1950", "00-03-1950", "", ""},
      {Veld::Geboren, "  -  -1950", "00-00-1950", "", ""},
      {Veld::Geboren, "15-  -1950", "15-00-1950", "", ""},
      {Veld::Geboren, "  -03-    ", "00-03-0000", "", ""},
      // A sex that is not known is U, a blank field none; a letter GEDCOM
      // has no sex for is U too.
      {Veld::Geslacht, "O", "O", "", ""},
      {Veld::Geslacht, "", "", "", ""},
      {Veld::Geslacht, "m", "O", " - Geslacht dat GEDCOM niet kent, geschreven als U: 1 SEX : m", ""},
      // A qualifier without its date, as the import keeps one of a date it
      // could not read ("ABT 85"), and a period with only its lower bound.
      {Veld::Kwalificatie, "C", "C   -  -    ", "", ""},
      {Veld::Kwalificatie, "N", "N   -  -    ", "", ""},
      {Veld::Kwalificatie, "V", "V   -  -    ", "", ""},
      {Veld::Kwalificatie, "T", "T   -  -    ", "", ""},
      {Veld::Periode, "15-03-1950", "N 15-03-1950",
       " - Periode met een onbekende grens, geschreven als wat ervan bekend is: 2 DATE : AFT 15 MAR 1950", ""},
      // Blanks inside a surname with a prefix.
      {Veld::Achternaam, "de  Lacy", "de  Lacy", "", ""},
      {Veld::Achternaam, "van den  Berg", "van den  Berg", "", ""},
      // Control characters, each a blank in the file, and named in the log.
      {Veld::Voornaam, std::string("Jan\x01Piet\x07") + '\0' + "Kees", "Jan Piet  Kees",
       benaderd + "2 GIVN : Jan<SOH>Piet<BEL><NUL>Kees (geschreven als Jan Piet  Kees)", ""},
      {Veld::Opmerking, std::string("Een\x1B[1mvet") + '\0' + "e opmerking", "Een [1mvet e opmerking",
       benaderd + "1 NOTE : Een<ESC>[1mvet<NUL>e opmerking", ""},
  };
  std::vector<int16_t> personen;
  for (const auto& rij : rijen) {
    testsupport::FamilieVelden velden;
    std::string voornaam = "Rij", achternaam = "Tabel";
    const auto plaats = [&](int offset) {
      PlaatsMV77 plaatsen;
      const auto nr = static_cast<int16_t>(plaatsen.AantalRecords() + 1);
      EXPECT_EQ(plaatsen.VoegToe(nr, rij.waarde, "NH"), nr);
      velden.push_back({"BegrPlaats", std::to_string(nr + offset)});
    };
    switch (rij.veld) {
      case Veld::Voornaam: voornaam = rij.waarde; break;
      case Veld::Achternaam: achternaam = rij.waarde; break;
      case Veld::Beroep: velden.push_back({"Beroep", rij.waarde}); break;
      case Veld::Begraven: plaats(0); break;
      case Veld::Vermoedelijk: plaats(10000); break;
      case Veld::Onzeker: plaats(20000); break;
      case Veld::Geboren: velden.push_back({"GebDatum", rij.waarde}); break;
      case Veld::Geslacht: break;
      case Veld::Kwalificatie: velden.push_back({"GebCorr", rij.waarde}); break;
      case Veld::Periode:
        velden.push_back({"GebCorr", "T"});
        velden.push_back({"GebDatum", rij.waarde});
        break;
      case Veld::Opmerking: break;
    }
    personen.push_back(
        testsupport::Familie().Persoon(voornaam, achternaam, rij.veld == Veld::Geslacht ? rij.waarde : "M", velden));
    if (rij.veld == Veld::Opmerking) exportset::Opmerking(personen.back(), 0, 4096, {rij.waarde});
  }
  exporteer();
  const std::string exportLog = dir.read("DATA/PROEF/TEKST/GEDCOM.LOG");
  const std::string importLog = importeer();

  for (size_t i = 0; i < std::size(rijen); ++i) {
    const auto& rij = rijen[i];
    const int16_t nr = personen[i];
    SCOPED_TRACE(rij.waarde);
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(nr));
    std::string terug;
    switch (rij.veld) {
      case Veld::Voornaam: terug = p.VoorNaamTrue(); break;
      case Veld::Achternaam: terug = p.AchterNaamTrue(); break;
      case Veld::Beroep: terug = p.beroep(); break;
      case Veld::Begraven:
      case Veld::Vermoedelijk:
      case Veld::Onzeker: terug = PlaatsMV77().Naam2(p.BegrPlaatsNr()); break;
      case Veld::Opmerking: terug = OpmMV77().OpmerkingTekst(p.OpmCode(), p.OpmRecord(), 4096, 1, 0); break;
      case Veld::Geboren: terug = p.GebDatum10(); break;
      case Veld::Geslacht: terug = p.GeslachtOpgeslagen(); break;
      case Veld::Kwalificatie:
      case Veld::Periode: terug = p.GebCorr() + " " + p.GebDatum10(); break;
    }
    EXPECT_EQ(terug, rij.terug);
    for (const auto& [log, label, verwacht] :
         {std::tuple{exportLog, "P" + std::to_string(nr) + " ", rij.exportLog},
          std::tuple{importLog, "P-I" + std::to_string(nr) + " ", rij.importLog}}) {
      const std::vector<std::string> regels = regelsVan(log, label);
      if (verwacht.empty()) {
        EXPECT_EQ(regels, std::vector<std::string>{}) << label;
      } else {
        ASSERT_EQ(regels.size(), 1u) << label;
        EXPECT_TRUE(regels[0].starts_with(label.substr(0, label.size() - 1) + verwacht)) << regels[0];
      }
    }
  }
  EXPECT_FALSE(heeftStuurteken(exportLog));
  EXPECT_FALSE(heeftStuurteken(importLog));
}

}  // namespace
