#include <string>

#include "platform/runtime/Number.h"
#include "support/IniFixture.h"

namespace {

using IniWaarde = testsupport::IniTest;
using IniZet = testsupport::IniTest;
using IniGetters = testsupport::IniTest;

TEST_F(IniWaarde, AnswersTheCatalogueNamesAndReportsTheOthers) {
  struct Case {
    const char* sectie;
    const char* sleutel;
    const char* verwacht;  // "???" comes with the message
  } cases[] = {
      {"Systeem", "Editor", "MVEDIT"},
      {"Systeem", "Edit", "???"},
      {"systeem", "Editor", "???"},
      {"Gebruiker", "Email", "???"},
      {"Gebruiker", "E-mail", "???"},
      {"INTERNET", "Email", ""},
      {"Genealogie", "ToonTrouw", "???"},
      {"Genealogie", "HuwData", "1"},
      {"Genealogie", "DatumForm", "0"},
      {"GEN", "OokEmail", "???"},
      {"GEN", "OokHomePage", "???"},
      {"GEN", "OokPWRHome", "???"},
      {"GENB", "OokEmail", "???"},
      {"GENB", "OokHomePage", "???"},
      {"GENB", "OokPWRHome", "???"},
      {"KWST", "OokPWRHome", "N"},
      {"KWBLD", "OokCopyRt", "J"},
      {"GENB", "Leeftijd", "79"},
      {"Sets", "Set1", ""},
      {"Sets", "Set99", ""},
      {"Sets", "Set0", "???"},
      {"Sets", "Set100", "???"},
      {"Sets", "Set", "???"},
      {"Namenfile", "Gez21", "???"},
      {"Funktietoetsen", "F12", ""},
      {"Funktietoetsen", "F13", "???"},
      {"Shell", "Prog11", "???"},
      {"Scherm", "MainY", "50"},
      {"Scherm", "MainX", "100"},
      {"Printer", "TekstReg", "0"},
      {"ZOEK", "Resultaat", ""},
      {"Morivant", "Versie", "2.1"},
      {"Onbekend", "Versie", "???"},
  };
  // With no settings file content, every known name answers its default, as in Editor giving
  // MVEDIT and MainX giving 100.
  lees(testsupport::kGeenInstellingen);
  for (const auto& c : cases) {
    backend.ClearRecords();
    // Section names are matched with their case, so "systeem" is unknown while "Systeem" is known.
    // Numbered keys have fixed ranges: Set1 to Set99, Gez up to 20, F up to 12, and Prog up to 10.
    bool onbekend = std::string(c.verwacht) == "???";
    if (onbekend) backend.AnswerMessage(forms::vbOK);
    EXPECT_EQ(ini.IniWaarde(c.sectie, c.sleutel), c.verwacht) << c.sectie << "/" << c.sleutel;
    ASSERT_EQ(backend.Messages().size(), onbekend ? 1u : 0u) << c.sectie << "/" << c.sleutel;
    if (onbekend) {
      EXPECT_EQ(backend.Messages()[0].text, std::string("Onbekende Sectie/Tag:") + c.sectie + "," + c.sleutel);
      EXPECT_EQ(backend.Messages()[0].style, 16);
    }
  }
}

TEST_F(IniWaarde, AValueOfThreeQuestionMarksIsReportedLikeAnUnknownKey) {
  lees("[Gebruiker]\r\nLidnr=???\r\n");
  backend.AnswerMessage(forms::vbOK);
  EXPECT_EQ(ini.IniWaarde("Gebruiker", "Lidnr"), "???");
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "Onbekende Sectie/Tag:Gebruiker,Lidnr");
}

// Some names write the variable behind another name: Gebruiker/Email feeds INTERNET/Email,
// ToonTrouw feeds HuwData, and KWBLD/OokNummers is read back through KWST. Set07 lands in Set7,
// and DatumForm "0.0" reads back as "0".
TEST_F(IniZet, SetsTheVariableBehindEachName) {
  struct Case {
    const char* sectie;
    const char* sleutel;
    const char* waarde;
    const char* vraagSectie;
    const char* vraagSleutel;
    const char* verwacht;
  } cases[] = {
      {"Systeem", "Editor", "VI", "Systeem", "Editor", "VI"},
      {"Gebruiker", "Email", "a@b", "INTERNET", "Email", "a@b"},
      {"Genealogie", "ToonTrouw", "0", "Genealogie", "HuwData", "0"},
      {"Genealogie", "DatumForm", "1", "Genealogie", "DatumForm", "1"},
      {"Genealogie", "DatumForm", "0.0", "Genealogie", "DatumForm", "0"},
      {"KWBLD", "OokNummers", "J", "KWST", "OokNummers", "J"},
      {"Sets", "Set99", "X,y", "Sets", "Set99", "X,y"},
      {"Sets", "Set07", "Z", "Sets", "Set7", "Z"},
      {"ZOEK", "Resultaat", "r", "ZOEK", "Resultaat", "r"},
      // Numbers take the whole number of the text, without the read floors;
      // one that does not fit leaves the setting as it was.
      {"Scherm", "MainX", "1234.5", "Scherm", "MainX", "1234"},
      {"Scherm", "MainX", "10", "Scherm", "MainX", "10"},
      {"Scherm", "MainY", "-70000", "Scherm", "MainY", "-70000"},
      {"Printer", "Tekstbr", "abc", "Printer", "Tekstbr", "0"},
      {"Printer", "Marge", "99999", "Printer", "Marge", "0"},
  };
  for (const auto& c : cases) {
    // Each case starts from fresh defaults, so a case sees no change left by the case before it.
    HM() = Hoofdmodule{};
    lees(testsupport::kGeenInstellingen);
    ini.IniZet(c.sectie, c.sleutel, c.waarde);
    EXPECT_EQ(ini.IniWaarde(c.vraagSectie, c.vraagSleutel), c.verwacht) << c.sectie << "/" << c.sleutel;
  }
  // After the last reset, DatumForm holds the default separator "-", not the "0" that IniWaarde
  // answers for it.
  EXPECT_EQ(HM().DatumForm, "-");
  EXPECT_TRUE(backend.Messages().empty());

  // IniZet accepts the GEN and GENB Ook keys that IniWaarde reports as unknown. These writes fill
  // only the IniGen and IniGenb fields, and the KWST fields keep "N".
  for (const char* sleutel : {"OokEmail", "OokHomePage", "OokPWRHome"}) {
    ini.IniZet("GEN", sleutel, "J");
    ini.IniZet("GENB", sleutel, "J");
  }
  EXPECT_EQ(HM().IniGenOokEmail + HM().IniGenOokHomePage + HM().IniGenOokPWRHome, "JJJ");
  EXPECT_EQ(HM().IniGenbOokEmail + HM().IniGenbOokHomePage + HM().IniGenbOokPWRHome, "JJJ");
  EXPECT_EQ(HM().IniKwstOokEmail + HM().IniKwstOokHomePage + HM().IniKwstOokPWRHome, "NNN");
}

TEST_F(IniZet, ReportsAnUnknownNameAndChangesNothing) {
  lees(testsupport::kGeenInstellingen);
  const Instellingen voor = HM();
  // IniZet's message differs from IniWaarde's by the "(in IniZet)" tag. The check below confirms
  // that a rejected write leaves every variable it could have reached unchanged.
  const char* namen[][2] = {{"Systeem", "Edit"}, {"Gebruiker", "E-mail"}, {"Sets", "Set0"},
                            {"Sets", "Set100"},  {"Onbekend", "Lidnr"},   {"gebruiker", "Lidnr"}};
  for (const auto& naam : namen) {
    backend.ClearRecords();
    backend.AnswerMessage(forms::vbOK);
    ini.IniZet(naam[0], naam[1], "X");
    ASSERT_EQ(backend.Messages().size(), 1u);
    EXPECT_EQ(backend.Messages()[0].text, std::string("Onbekende Sectie/Tag (in IniZet):") + naam[0] + "," + naam[1]);
    EXPECT_EQ(backend.Messages()[0].style, 16);
  }
  EXPECT_EQ(HM().EditorNaam, voor.EditorNaam);
  EXPECT_EQ(HM().InternetEmail, voor.InternetEmail);
  EXPECT_EQ(HM().GebruikerLidnr, voor.GebruikerLidnr);
  EXPECT_EQ(HM().SetRegels, voor.SetRegels);
}

TEST_F(IniGetters, DirectoriesFollowTheSettings) {
  lees(testsupport::kGeenInstellingen);
  // By default the data and temp folders sit under the program folder. TekstDir joins the data
  // folder, the active-set text and TEKST, even while that text is only the no-set placeholder.
  EXPECT_EQ(ini.ProgDir(), dir.path());
  EXPECT_EQ(ini.DataDir(), dir.path() + "/DATA");
  EXPECT_EQ(ini.TempDir(), dir.path() + "/TEMP");
  EXPECT_EQ(ini.ActieveSet(), "<geen bestandenset actief>");
  EXPECT_EQ(ini.TekstDir(), dir.path() + "/DATA/<geen bestandenset actief>/TEKST");

  ini.IniZet("Systeem", "Data", "/data");
  ini.IniZet("Systeem", "Set", "Fam");
  ini.IniZet("Systeem", "SetOms", "Familie");
  // The set name is upper-cased on the way in ("Fam" becomes "FAM"), while its description is kept
  // as given.
  EXPECT_EQ(ini.ActieveSet(), "FAM");
  EXPECT_EQ(ini.ActieveSetOms(), "Familie");
  EXPECT_EQ(ini.TekstDir(), "/data/FAM/TEKST");
  EXPECT_EQ(ini.IndexDir(), "/data/FAM/INDEX");
  EXPECT_TRUE(backend.Messages().empty());
}

TEST_F(IniGetters, DisplayChoicesAndFunctionKeys) {
  lees(testsupport::kGeenInstellingen);
  EXPECT_EQ(ini.separator(), "-");
  // ToonTrouw answers "1" by default and "2" once HuwData is empty. The separator follows
  // DatumForm, where "1" gives ".".
  EXPECT_EQ(ini.ToonTrouw(), "1");
  ini.IniZet("Genealogie", "DatumForm", "1");
  ini.IniZet("Genealogie", "HuwData", "");
  ini.IniZet("Funktietoetsen", "F1", "Amsterdam");
  EXPECT_EQ(ini.separator(), ".");
  EXPECT_EQ(ini.ToonTrouw(), "2");
  EXPECT_EQ(ini.TekstF(1), "Amsterdam");
  EXPECT_EQ(ini.TekstF(8), "");
  EXPECT_TRUE(backend.Messages().empty());

  backend.AnswerMessage(forms::vbOK);
  EXPECT_EQ(ini.TekstF(13), "???");
  EXPECT_EQ(backend.Messages().size(), 1u);
}

TEST_F(IniGetters, ReadTheListOfDataSets) {
  lees(testsupport::kGeenInstellingen);
  // With an empty list, set 1 answers a placeholder text, while the count and the index lookup
  // answer 0.
  EXPECT_EQ(ini.bestandenset(1), "<geen bestandenset aanwezig>");
  EXPECT_EQ(ini.AantalBestandenSets(), 0);
  EXPECT_EQ(ini.BestandenSetIndex("FAM"), 0);
  EXPECT_TRUE(backend.Messages().empty());

  ini.IniZet("Sets", "Set1", "fam,Familie Een");
  ini.IniZet("Sets", "Set2", "TWEE");
  ini.IniZet("Sets", "Set3", "drie,x,y");
  ini.IniZet("Sets", "Set5", "VIJF,achter een gat");
  // The name is the text before the first comma, upper-cased, and the description is the rest. For
  // example, "drie,x,y" gives DRIE with "x,y", and SetOmschrijving keeps the whole raw text.
  EXPECT_EQ(ini.bestandenset(1), "FAM");
  EXPECT_EQ(ini.BestandenSetOms(1), "Familie Een");
  EXPECT_EQ(ini.bestandenset(2), "TWEE");
  EXPECT_EQ(ini.BestandenSetOms(2), "");
  EXPECT_EQ(ini.bestandenset(3), "DRIE");
  EXPECT_EQ(ini.BestandenSetOms(3), "x,y");
  EXPECT_EQ(ini.SetOmschrijving(3), "drie,x,y");
  EXPECT_EQ(ini.bestandenset(4), "");
  // Counting stops at the first empty entry, so Set5 after the gap in Set4 is not counted and VIJF
  // is not found. The index lookup matches the upper-cased name exactly.
  EXPECT_EQ(ini.AantalBestandenSets(), 3);
  EXPECT_EQ(ini.BestandenSetIndex("DRIE"), 3);
  EXPECT_EQ(ini.BestandenSetIndex("drie"), 0);
  EXPECT_EQ(ini.BestandenSetIndex("VIJF"), 0);
  EXPECT_TRUE(backend.Messages().empty());

  backend.AnswerMessage(forms::vbOK);
  EXPECT_EQ(ini.bestandenset(0), "???");
  EXPECT_EQ(backend.Messages().size(), 1u);
}

TEST_F(IniGetters, CountAFullListWithoutAMessage) {
  lees(testsupport::kGeenInstellingen);
  // With all 99 entries filled, counting and lookup run to the end of the list without asking for
  // a Set100, so no message appears.
  for (int i = 1; i <= 99; ++i) ini.IniZet("Sets", "Set" + rt::CStr(i), "S" + rt::CStr(i) + ",set");
  EXPECT_EQ(ini.AantalBestandenSets(), 99);
  EXPECT_EQ(ini.BestandenSetIndex("S99"), 99);
  EXPECT_EQ(ini.BestandenSetIndex("NERGENS"), 0);
  EXPECT_TRUE(backend.Messages().empty());
}

}  // namespace
