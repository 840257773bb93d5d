// The text viewer: printing in slices, printer failures, a print the user
// cancels, Save As with its filters and refusals, and a file that cannot be
// read.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/Faults.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "shell/BekijkTekst.h"
#include "support/ShellFixture.h"
#include "support/Vervangen.h"
#include "viewer/TekstPagina.h"
#include "viewer/ToonTekst.h"

namespace {

using testsupport::Melding;

constexpr const char* kVerstuurd = "De tekst is naar de printer verstuurd.";

class Viewer : public testsupport::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    leesInstellingen();
  }

  // The viewer loaded on a file of the program directory, as a caller
  // loads it.
  ToonTekst& toon(const std::string& naam, const std::string& inhoud) {
    dir.write(naam, inhoud);
    HM().TekstFile = dir / naam;
    return forms::get<ToonTekst>();
  }

  std::string pagina(int kolom, int nummer) {
    std::string tekst;
    EXPECT_TRUE(LeesPagina(HM().TekstFile, kolom, nummer, tekst).ok());
    return tekst;
  }
};

// Three pages, two column pages (line 75 has 100 characters).
std::string drieBijTwee() {
  std::string tekst;
  for (int i = 1; i <= 150; ++i) tekst += (i == 75 ? std::string(100, 'L') : "regel " + std::to_string(i)) + "\r\n";
  return tekst;
}

TEST_F(Viewer, PrintAllSendsEverySliceAsAJobInOrderThenShowsThePageAgain) {
  ToonTekst& viewer = toon("T.TXT", drieBijTwee());
  viewer.MoveButton(3).Press();
  viewer.MoveButton(1).Press();
  ASSERT_EQ(viewer.XY_label.Caption(), "pagina 2,2");
  forms::Printer().SetFontName("Arial");
  forms::Printer().SetFontSize(9);

  backend.AnswerMessage(forms::vbOK);
  viewer.PrintButton(1).Press();

  const auto& jobs = backend.PrintJobs();
  ASSERT_EQ(jobs.size(), 6u);
  int job = 0;
  for (int nummer = 1; nummer <= 3; ++nummer) {
    for (int kolom = 1; kolom <= 2; ++kolom, ++job) {
      EXPECT_EQ(jobs[job].text, pagina(kolom, nummer) + "\r\n") << "job " << job;
      EXPECT_EQ(jobs[job].fontName, "Courier New");
      EXPECT_EQ(jobs[job].fontSize, 12);
    }
  }
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kVerstuurd, 64}}));
  EXPECT_EQ(viewer.XY_label.Caption(), "pagina 2,2");
  EXPECT_EQ(viewer.UitvoerBox.Text(), pagina(2, 2));
  EXPECT_EQ(forms::Printer().FontName(), "Arial");
  EXPECT_EQ(forms::Printer().FontSize(), 9);
}

TEST_F(Viewer, PrintThisPrintsTheTextAreaAsShown) {
  ToonTekst& viewer = toon("T.TXT", "een\r\ntwee\r\n");
  backend.AnswerMessage(forms::vbOK);
  viewer.PrintButton(0).Press();
  ASSERT_EQ(backend.PrintJobs().size(), 1u);
  EXPECT_EQ(backend.PrintJobs()[0].text, "\r\neen\r\ntwee\r\n");
  // A machine that prints into a file offers the set's text folder for it.
  EXPECT_EQ(backend.PrintJobs()[0].fileDir, IniClass().TekstDir());
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{kVerstuurd, 64}}));
}

// The user cancelled the print (the choice of the file to print into): no
// error, no word of success, nothing more printed, and the viewer as before.
TEST_F(Viewer, ACancelledPrintShowsNothing) {
  for (int element : {0, 1}) {
    ToonTekst& viewer = toon("T.TXT", drieBijTwee());
    viewer.MoveButton(3).Press();
    forms::Printer().SetFontName("Arial");
    backend.FailPrinting(forms::kPrintCancelled);
    viewer.PrintButton(element).Press();

    EXPECT_TRUE(backend.PrintJobs().empty());
    EXPECT_EQ(meldingen(), std::vector<Melding>()) << "element " << element;
    EXPECT_EQ(viewer.XY_label.Caption(), "pagina 1,2");
    EXPECT_EQ(viewer.UitvoerBox.Text(), pagina(1, 2));
    EXPECT_EQ(forms::Printer().FontName(), "Arial");
    backend.FailPrinting(0);
    forms::Unload(viewer);
  }
}

TEST_F(Viewer, APrinterFailureIsReportedAndTheTextIsNotSaidToBeSent) {
  for (int element : {0, 1}) {
    ToonTekst& viewer = toon("T.TXT", drieBijTwee());
    viewer.MoveButton(3).Press();
    forms::Printer().SetFontName("Arial");
    backend.FailPrinting(57);
    backend.AnswerMessage(forms::vbOK);
    viewer.PrintButton(element).Press();

    EXPECT_TRUE(backend.PrintJobs().empty());
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het afdrukken van de tekst.\rI/O-fout in apparaat", 16}}))
        << "element " << element;
    EXPECT_EQ(viewer.XY_label.Caption(), "pagina 1,2");
    EXPECT_EQ(forms::Printer().FontName(), "Arial");
    backend.FailPrinting(0);
    forms::Unload(viewer);
  }
}

TEST_F(Viewer, SaveAsOffersTheFiltersOfTheLastAhnentafelChoice) {
  const struct {
    int16_t html;
    const char* filter;
  } gevallen[] = {
      {-1, "Alle Bestanden (*.*)|*.*|Internetbestanden (*.htm)|*.htm|Internetbestanden (*.html)|*.html"},
      {0, "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt"},
  };
  for (const auto& geval : gevallen) {
    HM().HtmlUitvoer = geval.html;
    ToonTekst& viewer = toon("RAPPORT.HTM", "<html>\r\n<p>Kwartierstaat</p>\r\n</html>\r\n");
    backend.ClearRecords();
    backend.AnswerFile(dir / "KOPIE.HTM");
    backend.AnswerMessage(forms::vbOK);
    viewer.SaveButton.Press();

    ASSERT_EQ(backend.FileDialogs().size(), 1u);
    const forms::FileDialogRequest& vraag = backend.FileDialogs()[0];
    EXPECT_EQ(vraag.kind, forms::FileDialogRequest::Kind::Save);
    EXPECT_EQ(vraag.filter, geval.filter);
    EXPECT_EQ(vraag.filterIndex, 2);
    EXPECT_EQ(vraag.initDir, IniClass().TekstDir());
    EXPECT_EQ(vraag.fileName, "");
    EXPECT_EQ(dir.read("KOPIE.HTM"), "<html>\r\n<p>Kwartierstaat</p>\r\n</html>\r\n");
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"De tekst is opgeslagen.", 64}}));
    forms::Unload(viewer);
  }
}

TEST_F(Viewer, TheCopyEndsEveryLineWithCrLf) {
  ToonTekst& viewer = toon("T.TXT", "een\ntwee\rdrie");
  backend.AnswerFile(dir / "KOPIE.TXT");
  backend.AnswerMessage(forms::vbOK);
  viewer.SaveButton.Press();
  EXPECT_EQ(dir.read("KOPIE.TXT"), "een\r\ntwee\r\ndrie\r\n");
}

TEST_F(Viewer, ACancelledSaveWritesNothingAndReturnsToTheProgramDirectory) {
  ToonTekst& viewer = toon("T.TXT", "een\r\n");
  std::filesystem::create_directory(dir / "ELDERS");
  files::ChDir("ELDERS");
  backend.AnswerFile("");
  viewer.SaveButton.Press();
  EXPECT_EQ(files::CurDir(), files::ProgramDir());
  EXPECT_TRUE(meldingen().empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);  // INI, T.TXT, ELDERS
}

TEST_F(Viewer, SavingOntoTheFileShownIsRefusedAndLeavesItWhole) {
  ToonTekst& viewer = toon("T.TXT", "een\r\ntwee");
  std::filesystem::create_symlink("T.TXT", dir / "LINK.TXT");
  for (std::string naam : {dir / "T.TXT", dir / "t.txt", dir.path() + "/./T.TXT", dir / "LINK.TXT"}) {
    backend.AnswerFile(naam);
    backend.AnswerMessage(forms::vbOK);
    viewer.SaveButton.Press();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Het bestand " + naam.substr(naam.rfind('/') + 1) +
                                                      " is een bestand van het programma zelf en wordt niet "
                                                      "overschreven.\rKies een andere naam.",
                                                  48}}))
        << naam;
    EXPECT_EQ(dir.read("T.TXT"), "een\r\ntwee");
  }
}

// The copy is written under a name no file has, so a file shown under a name
// like that of an earlier way of staging (CTRL_PRS.TMP for CTRL_PRS) is
// never the file written or removed.
TEST_F(Viewer, ACopyBesideTheFileShownLeavesItWhole) {
  ToonTekst& viewer = toon("CTRL_PRS.TMP", "een\r\ntwee\r\n");
  for (const char* naam : {"CTRL_PRS", "ctrl_prs"}) {
    SCOPED_TRACE(naam);
    backend.AnswerFile(dir / naam);
    backend.AnswerMessage(forms::vbOK);
    viewer.SaveButton.Press();
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{"De tekst is opgeslagen.", 64}}));
    EXPECT_EQ(dir.read("CTRL_PRS.TMP"), "een\r\ntwee\r\n");
    EXPECT_EQ(dir.read("CTRL_PRS"), "een\r\ntwee\r\n");
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
  }
}

TEST_F(Viewer, ACopyThatCannotBeWrittenIsReported) {
  ToonTekst& viewer = toon("T.TXT", "een\r\n");
  backend.AnswerFile(dir / "WEG/KOPIE.TXT");
  backend.AnswerMessage(forms::vbOK);
  viewer.SaveButton.Press();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het schrijven van de tekst.\rPad niet gevonden", 48}}));
}

// A copy onto a file that is there already is written beside it and takes
// its name only when whole: a read or write that fails on the way leaves
// that file as it was.
TEST_F(Viewer, ACopyThatFailsLeavesTheFileOfThatNameAsItWas) {
  const struct {
    std::string bestand;
    files::faults::Op op;
  } gevallen[] = {
      {"T.TXT", files::faults::Op::Read},
      {testsupport::Gestaged("KOPIE.TXT"), files::faults::Op::Write},
      {"KOPIE.TXT", files::faults::Op::Write},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.bestand);
    ToonTekst& viewer = toon("T.TXT", "een\r\ntwee\r\n");
    dir.write("KOPIE.TXT", "oud\r\n");
    backend.AnswerFile(dir / "KOPIE.TXT");
    backend.AnswerMessage(forms::vbOK);
    files::faults::FailOnFile(geval.bestand, geval.op,
                              geval.op == files::faults::Op::Read ? files::kDeviceIoError : files::kDiskFull);
    viewer.SaveButton.Press();
    files::faults::Clear();
    const auto getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].first.rfind("Fout bij het schrijven van de tekst.\r", 0), 0u) << getoond[0].first;
    EXPECT_EQ(dir.read("KOPIE.TXT"), "oud\r\n");
    EXPECT_TRUE(testsupport::Achtergelaten(dir.path()).empty());
    forms::Unload(viewer);
  }
}

// A report that cannot be read must not look like an empty one ("nothing
// found"): the text area says so, whatever title the caller puts over the
// viewer's own error caption; there is nothing to page or print. A pipe or
// a device under the name is such a file: it is refused at once, nothing
// waits on the pipe and nothing of the device fills memory.
TEST_F(Viewer, AFileThatCannotBeReadSaysSoWhateverTheCaption) {
  using files::faults::Op;
  const auto geschreven = [this](Op op, int fout) {
    return [this, op, fout] {
      dir.write("CTRL_OPM.TMP", "Record 2: geen fouten\r\n");
      files::faults::FailOnFile("CTRL_OPM.TMP", op, fout);
    };
  };
  const std::string geenBestand = "Fout bij toegang tot pad/bestand";
  const struct {
    const char* naam;
    std::function<void()> maak;  // what is under the name
    std::string beschrijving;
  } gevallen[] = {
      {"WEG.TXT", [] {}, "Bestand niet gevonden"},
      {"CTRL_OPM.TMP", geschreven(Op::Open, files::kPermissionDenied), "Toegang geweigerd"},
      {"CTRL_OPM.TMP", geschreven(Op::Read, files::kDeviceIoError), "I/O-fout in apparaat"},
      {"PIJP.TXT", [this] { ASSERT_EQ(::mkfifo((dir / "PIJP.TXT").c_str(), 0644), 0); }, geenBestand},
      {"NUL.TXT", [this] { std::filesystem::create_symlink("/dev/zero", dir / "NUL.TXT"); }, geenBestand},
  };
  rusage voor{};
  ::getrusage(RUSAGE_SELF, &voor);
  ::alarm(10);
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(std::string(geval.naam) + " " + geval.beschrijving);
    HM().TekstFile = dir / geval.naam;
    geval.maak();
    ToonTekst& viewer = forms::get<ToonTekst>();
    EXPECT_EQ(viewer.Caption(), "Fout: " + geval.beschrijving);
    viewer.SetCaption("Controle Opmerkingenbestand");
    files::faults::Clear();
    EXPECT_EQ(viewer.UitvoerBox.Text(),
              "<< Het bestand kan niet worden gelezen >>\r\n" + HM().TekstFile + "\r\n" + geval.beschrijving);
    viewer.MoveButton(3).Press();
    EXPECT_EQ(viewer.XY_label.Caption(), "pagina 99,99");
    backend.AnswerMessage(forms::vbOK);
    viewer.PrintButton(1).Press();
    EXPECT_TRUE(backend.PrintJobs().empty());
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{kVerstuurd, 64}}));
    forms::Unload(viewer);
  }
  ::alarm(0);
  rusage na{};
  ::getrusage(RUSAGE_SELF, &na);
  EXPECT_LT(na.ru_maxrss - voor.ru_maxrss, 64 * 1024) << "kB";
}

TEST_F(Viewer, BekijkTekstShowsTheChosenFileUnderItsFullPathAndCloses) {
  dir.write("LOG.GED", "0 HEAD\r\n");
  backend.AnswerFile(dir / "LOG.GED");
  std::string getoond;
  backend.Queue(
      {headless::Check("viewer", [&] { getoond = forms::ActiveWindow()->Caption(); }), headless::Click("BackButton")});
  forms::get<BekijkTekst>().Show(forms::vbModal);

  ASSERT_EQ(backend.FileDialogs().size(), 1u);
  EXPECT_EQ(backend.FileDialogs()[0].kind, forms::FileDialogRequest::Kind::Open);
  EXPECT_EQ(backend.FileDialogs()[0].filter,
            "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt|GEDCOM-bestanden (*.GED)|*.GED");
  EXPECT_EQ(backend.FileDialogs()[0].filterIndex, 2);
  EXPECT_EQ(getoond, dir / "LOG.GED");
  EXPECT_EQ(HM().TekstFile, dir / "LOG.GED");
  EXPECT_FALSE(forms::isLoaded<BekijkTekst>());
  EXPECT_FALSE(forms::isLoaded<ToonTekst>());
}

}  // namespace
