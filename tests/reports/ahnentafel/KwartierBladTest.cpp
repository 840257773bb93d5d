// The ancestor sheet window, its two layouts, saving and printing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/files/Faults.h"
#include "platform/headless/Steps.h"
#include "reports/ahnentafel/KwartierBlad.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "settings/IniClass.h"
#include "support/Vervangen.h"
#include "support/VolleKwartierstaat.h"

namespace {

using namespace headless;

std::string Samen(const std::vector<std::string>& regels) {
  std::string tekst;
  for (const std::string& regel : regels) tekst += regel + "\r\n";
  return tekst;
}

std::string Lees(const std::filesystem::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Bladen : public kwfam::KwstTest {
 protected:
  int16_t volledig(int generaties) { return testsupport::VolleKwartierstaat(fam, generaties); }
  void bouw(int16_t proband) {
    standaardOpties(proband);
    Voortgang stil;
    bool maximum = false;
    ASSERT_TRUE(BouwKwartierstaat(stil, maximum));
  }
  // Shows the sheet window with the steps given, then closes it with OK.
  void toon(std::vector<Step> stappen) {
    stappen.push_back(Click("OKButton"));
    backend.Queue(stappen);
    forms::get<KwstBladen>().Show(forms::vbModal);
  }
  static KwstBladen& venster() { return forms::get<KwstBladen>(); }
  // The lines of the sheet shown.
  static std::string blad(int layout) {
    const auto regels = BladRegels(layout, venster().Posities());
    EXPECT_TRUE(regels.has_value());
    return regels ? Samen(*regels) : std::string();
  }
};

TEST_F(Bladen, TheTwoLayoutsOfAFullAndASparseSheet) {
  bouw(volledig(4));
  HM().KwOokNummers = -1;
  toon({Check("full", [] {
    vergelijkGolden("blad_pwr.txt", blad(kLayoutPWR));
    vergelijkGolden("blad_cbg.txt", blad(kLayoutCBG));
  })});
  HM().KwOokNummers = 0;
  bouw(fam.Persoon("Sanne", "Hoek", "V", {{"GebJaar", "1990"}}));
  toon({Check("sparse", [] {
    vergelijkGolden("blad_pwr_alleen.txt", blad(kLayoutPWR));
    vergelijkGolden("blad_cbg_alleen.txt", blad(kLayoutCBG));
  })});
}

TEST_F(Bladen, EveryLineHasTheLayoutsWidth) {
  bouw(volledig(4));
  toon({Check("widths", [] {
    for (const auto& [layout, breedte, aantal] : {std::tuple{kLayoutPWR, 77u, 63u}, std::tuple{kLayoutCBG, 73u, 58u}}) {
      const auto regels = BladRegels(layout, venster().Posities());
      ASSERT_TRUE(regels.has_value());
      EXPECT_EQ(regels->size(), aantal);
      for (const std::string& regel : *regels) EXPECT_EQ(regel.size(), breedte) << regel;
    }
  })});
}

// "Ga" at position 13 (the mother's father's mother) makes her position 1;
// "Ga" at position 1 goes back down one generation at a time.
TEST_F(Bladen, MovingUpToPosition13AndBackDown) {
  bouw(volledig(5));
  auto nummers = [](std::vector<std::pair<int, std::string>> verwacht) {
    return [verwacht] {
      for (const auto& [i, nummer] : verwacht) EXPECT_EQ(venster().KW_Nr(i).Caption(), nummer) << "position " << i;
    };
  };
  auto pos1 = [](std::string nummer, bool naarKind) {
    return [nummer, naarKind] {
      EXPECT_EQ(venster().KW_Nr(1).Caption(), nummer);
      EXPECT_EQ(venster().NaarKind.Visible(), naarKind);
    };
  };
  toon({Check("proband", pos1("1", false)), Click("Proband(13)"),
        Check("13", nummers({{1, "13"}, {2, "26"}, {3, "27"}, {8, "104"}, {15, "111"}})),
        Check("26 shown, 104 hidden",
              [] {
                EXPECT_TRUE(venster().Kwartier(2).Visible());
                EXPECT_EQ(venster().Kwartier(1).Text(), "Trijntje van der Heijden");
                EXPECT_FALSE(venster().KW_Nr(8).Visible());
                EXPECT_FALSE(venster().Proband(8).Visible());
              }),
        Click("NaarKind"), Check("6", pos1("6", true)), Click("NaarKind"), Check("3", pos1("3", true)),
        Click("NaarKind"), Check("1", pos1("1", false))});
  EXPECT_EQ(HM().PersNr, 0);
}

// Only the proband's father is known: position 2 shows him; the others are
// hidden but carry their numbers.
TEST_F(Bladen, EmptyPositionsKeepTheirNumbers) {
  const int16_t kind = fam.Persoon("Kind", "Alleen", "M");
  fam.Relatie(fam.Persoon("Vader", "Alleen", "M"), 0, {}, {kind});
  bouw(kind);
  toon({Check("numbers", [] {
    EXPECT_TRUE(venster().KW_Nr(2).Visible());
    EXPECT_FALSE(venster().KW_Nr(3).Visible());
    EXPECT_EQ(venster().KW_Nr(3).Caption(), "3");
    EXPECT_EQ(venster().KW_Nr(15).Caption(), "15");
    EXPECT_EQ(venster().Kwartier(1).Text(), "Kind Alleen");
  })});
}

// Printing goes through KWSTBLAD.TMP, read in blocks of at most 17 lines:
// the printed lines are the file's, with no empty line where one block
// ends and the next begins, so that the frame stays whole on paper.
TEST_F(Bladen, PrintedAsTheFileHoldsItsLines) {
  bouw(volledig(4));
  for (const auto& [lijst, layout] : {std::pair{"PWR", kLayoutPWR}, std::pair{"CBG", kLayoutCBG}}) {
    backend.ClearRecords();
    std::string verwacht;
    toon({Check("lines", [&verwacht, nr = layout] { verwacht = blad(nr); }), Click("UitvoerButton"),
          Pick("PWR_CBG_Box", lijst), Click("OKButton(1)"), Answer(forms::vbOK)});
    ASSERT_EQ(backend.Messages().size(), 1u);
    EXPECT_EQ(backend.Messages()[0].text, "De tekst is naar de printer verstuurd.");
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    const forms::PrintJob& job = backend.PrintJobs()[0];
    EXPECT_EQ(job.fontName, "Courier New");
    EXPECT_EQ(job.fontSize, 12);
    EXPECT_EQ(job.text, verwacht) << lijst;
    EXPECT_EQ(Lees(dir / "TEMP/KWSTBLAD.TMP"), verwacht) << lijst;
  }
}

TEST_F(Bladen, SavedAsTextReplacingAnExistingFile) {
  bouw(volledig(4));
  const std::filesystem::path doel = dir / "blad.txt";
  dir.write("blad.txt", std::string(10000, 'x'));
  std::string verwacht;
  toon({Check("lines", [&verwacht] { verwacht = blad(kLayoutCBG); }), Click("UitvoerButton"),
        Pick("PWR_CBG_Box", "CBG"), Click("OKButton(0)"), FileName(doel.string()), Answer(forms::vbOK)});
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].text, "De tekst is opgeslagen.");
  EXPECT_EQ(Lees(doel), verwacht);
  EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
}

// A person of the sheet that cannot be read: reported, the chosen file
// left as it was, and no word of success.
TEST_F(Bladen, AFailedSheetIsReportedAndNothingReplaced) {
  bouw(volledig(3));
  KT().KwPers[3] = 999;
  dir.write("blad.txt", "oud");
  toon({Click("UitvoerButton"), Click("OKButton(0)"), FileName(dir / "blad.txt"), Answer(forms::vbOK),
        Click("UitvoerButton"), Click("OKButton(1)"), Answer(forms::vbOK)});
  ASSERT_EQ(backend.Messages().size(), 2u);
  for (const auto& melding : backend.Messages()) {
    EXPECT_EQ(melding.style, forms::vbExclamation);
    EXPECT_EQ(melding.text.rfind("Fout bij het schrijven van de tekst.\r", 0), 0u) << melding.text;
  }
  EXPECT_EQ(Lees(dir / "blad.txt"), "oud");
  EXPECT_TRUE(backend.PrintJobs().empty());
}

// A place or a parents' relation that cannot be read while the sheet is
// made (the read's message shown): the sheet is incomplete, so the user is
// told, the chosen file keeps what it held and nothing is printed. The CBG
// layout shows neither places nor marriages, so it is still made whole.
TEST_F(Bladen, ASheetThatMetAReadErrorIsNeitherSavedNorPrinted) {
  bouw(volledig(3));
  struct Geval {
    const char* bestand;
    const char* layout;
    bool heel;
  };
  for (const Geval& geval : {Geval{".PLT", "PWR", false}, Geval{".RLT", "PWR", false}, Geval{".PLT", "CBG", true}}) {
    const std::string wat = std::string(geval.bestand) + " " + geval.layout;
    backend.ClearRecords();
    dir.write("blad.txt", "oud");
    std::vector<Step> stappen{Check("failing", [&geval] {
      files::faults::FailOnFile(geval.bestand, files::faults::Op::Read, files::kDeviceIoError);
    })};
    for (const char* knop : {"OKButton(0)", "OKButton(1)"}) {
      for (Step stap : {Click("UitvoerButton"), Pick("PWR_CBG_Box", geval.layout), Click(knop)})
        stappen.push_back(stap);
      if (knop == std::string("OKButton(0)")) stappen.push_back(FileName(dir / "blad.txt"));
      stappen.push_back(Answer(forms::vbOK));
      if (!geval.heel) stappen.push_back(Answer(forms::vbOK));
    }
    stappen.push_back(Check("nothing failing", files::faults::Clear));
    toon(stappen);
    const auto& meldingen = backend.Messages();
    if (geval.heel) {
      ASSERT_EQ(meldingen.size(), 2u) << wat;
      EXPECT_EQ(meldingen[0].text, "De tekst is opgeslagen.");
      EXPECT_EQ(meldingen[1].text, "De tekst is naar de printer verstuurd.");
      EXPECT_NE(Lees(dir / "blad.txt"), "oud");
      EXPECT_EQ(backend.PrintJobs().size(), 1u);
    } else {
      // Each of the two: the read's message, then the sheet's.
      ASSERT_EQ(meldingen.size(), 4u) << wat;
      for (size_t i : {1u, 3u}) {
        EXPECT_EQ(meldingen[i].style, forms::vbExclamation) << wat;
        EXPECT_EQ(meldingen[i].text,
                  "Fout bij het schrijven van de tekst.\rHet kwartierblad is onvolledig: niet alles "
                  "wat het toont kan worden gelezen.")
            << wat;
      }
      EXPECT_EQ(Lees(dir / "blad.txt"), "oud") << wat;
      EXPECT_TRUE(backend.PrintJobs().empty()) << wat;
    }
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty()) << wat;
  }
}

// A printer that fails: reported, and no word of success.
TEST_F(Bladen, APrinterFailureIsReported) {
  bouw(volledig(2));
  backend.FailPrinting(57);
  forms::Printer().SetFontName("Arial");
  toon({Click("UitvoerButton"), Click("OKButton(1)"), Answer(forms::vbOK)});
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].style, forms::vbExclamation);
  EXPECT_EQ(backend.Messages()[0].text.rfind("Fout bij het printen van de tekst.\r", 0), 0u)
      << backend.Messages()[0].text;
  EXPECT_EQ(forms::Printer().FontName(), "Arial") << "the font is given back";
  forms::Printer().SetFontName("Courier New");
}

// A print the user cancelled is no failure: nothing is said.
TEST_F(Bladen, ACancelledPrintShowsNothing) {
  bouw(volledig(2));
  backend.FailPrinting(forms::kPrintCancelled);
  toon({Click("UitvoerButton"), Click("OKButton(1)")});
  EXPECT_TRUE(backend.Messages().empty());
  EXPECT_TRUE(backend.PrintJobs().empty());
}

// The save dialog refuses the program's own files.
TEST_F(Bladen, TheProgramsOwnFilesAreNotOverwritten) {
  bouw(volledig(2));
  toon({Click("UitvoerButton"), Click("OKButton(0)"), FileName(dir / "MORIVANT.INI"), Answer(forms::vbOK)});
  ASSERT_EQ(backend.Messages().size(), 1u);
  EXPECT_EQ(backend.Messages()[0].style, forms::vbExclamation);
  EXPECT_EQ(Lees(dir / "MORIVANT.INI").find("/---"), std::string::npos);
}

// No settings yet: PWR, numbers "Nee", copyright and made-with "Ja". A
// stored choice of CBG is the next default, and the numbers choice is the
// one of the text and index options.
TEST_F(Bladen, TheOptionsStartFromTheStoredChoices) {
  bouw(volledig(2));
  IniClass ini;
  ini.IniZet("Systeem", "OpslaanVelden", "J");
  toon({Click("UitvoerButton"),
        Check("defaults",
              [] {
                const KwstBldParam& d = forms::get<KwstBldParam>();
                EXPECT_EQ(d.PWR_CBG_Box.Text(), "PWR");
                EXPECT_EQ(d.OokNrsBox.Text(), "Nee");
                EXPECT_EQ(d.CopyrightBox.Text(), "Ja");
                EXPECT_EQ(d.OokMV77Box.Text(), "Ja");
              }),
        Pick("PWR_CBG_Box", "CBG"), Pick("OokNrsBox", "Ja"), Type("TitelTekst", "  Mijn blad  "), Click("OKButton(1)"),
        Answer(forms::vbOK), Click("UitvoerButton"),
        Check("stored", [] { EXPECT_EQ(forms::get<KwstBldParam>().PWR_CBG_Box.Text(), "CBG"); }), Click("BackButton")});
  EXPECT_EQ(ini.IniWaarde("KWBLD", "PWR_CBG"), "CBG");
  EXPECT_EQ(ini.IniWaarde("KWST", "OokNummers"), "J");
  EXPECT_EQ(Getrimd(KP().KwTitelTekst.Tekst()), "Mijn blad");
  EXPECT_EQ(Getrimd(KP().KwMaakTekst.Tekst()), "Gemaakt met Morivant/Q77");
}

// A line of a cell: words are kept whole where they fit; a word longer than
// the cell is cut, and its rest is dropped unless it is the last word.
TEST(RegelUitTekst, BreaksTextIntoCellLines) {
  struct Geval {
    const char* tekst;
    int regel, breedte;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {"Hendrikus Jansen", 1, 8, "Hendriku"},      {"Hendrikus Jansen", 2, 8, "Jansen  "},
      {"Hendrikus Jansen", 3, 8, "        "},      {"Jan Hendrikus", 1, 8, "Jan     "},
      {"Jan Hendrikus", 2, 8, "Hendriku"},         {"Jan Hendrikus", 3, 8, "s       "},
      {"Jan Pieter", 1, 18, "Jan Pieter        "}, {"", 1, 4, "    "},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(RegelUitTekst(g.tekst, g.regel, g.breedte), g.verwacht) << g.tekst << " line " << g.regel;
  }
}

}  // namespace
