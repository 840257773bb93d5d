// Printing on a desktop without a printer, into a PDF file: the text
// viewer's PDF dialog opens in the set's text folder; cancelling it prints
// nothing and shows nothing, neither an error nor the word that the text
// was sent; a file that exists is asked about before it is replaced; every
// cell of a tab-separated line lies on the sheets and reads back from the
// file. A full page of the viewer and an ancestor sheet are each one sheet
// of paper, the frame of the ancestor sheet whole.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "platform/qt/QtText.h"
#include "platform/runtime/Tabs.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/Voortgang.h"
#include "settings/IniClass.h"
#include "support/DesktopAccess.h"
#include "support/OffscreenDesktop.h"
#include "support/PdfText.h"
#include "support/ProefSet.h"
#include "support/TempDir.h"
#include "support/VolleKwartierstaat.h"
#include "viewer/ToonTekst.h"

namespace {

using desktoptest::Later;
using desktoptest::WidgetOf;

constexpr const char* kVerstuurd = "De tekst is naar de printer verstuurd.";

class AfdrukkenZonderPrinter : public testsupport::DesktopTest {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    program.write("MORIVANT.INI", "[Systeem]\r\nData=DATA\r\nSet=DEMO\r\nTempdir=TEMP\r\n");
    IniClass().IniLees();
    for (const char* map : {"DATA", "DATA/DEMO", "DATA/DEMO/TEKST", "TEMP"}) files::MkDir(program / map);
    program.write("RAPPORT.TXT", "Kwartierstaat van Jan Stamboom\r\n");
    HM().TekstFile = program / "RAPPORT.TXT";
  }
  // The set a test opened is closed before its folder goes.
  void TearDown() override { files::CloseAll(); }

  // Clicks Print deze (or another print button) in the viewer, in one
  // action of the user each time.
  void printTimes(int times, int button = 0) {
    ToonTekst& viewer = forms::get<ToonTekst>();
    viewer.SetCaption("Rapport");
    viewer.Show();
    Later([&viewer, times, button] {
      for (int i = 0; i < times; ++i) desktoptest::Click(WidgetOf(viewer.PrintButton(button)));
      forms::Unload(viewer);
    });
    screen.Run();
  }

  testsupport::TempDir program;
};

TEST_F(AfdrukkenZonderPrinter, ACancelledPdfDialogShowsNothing) {
  desktoptest::ShownBoxes boxes(true);
  screen.TypeNextFileName("");
  printTimes(1);
  EXPECT_EQ(boxes.texts, std::vector<std::string>());
  std::vector<files::DirEntry> tekst;
  ASSERT_TRUE(files::ListDirectory(program / "DATA/DEMO/TEKST", tekst).ok());
  EXPECT_TRUE(tekst.empty());
}

// Names typed without a folder lie in the text folder, where the dialog
// opened.
TEST_F(AfdrukkenZonderPrinter, AnExistingFileIsAskedAboutBeforeItIsReplaced) {
  program.write("DATA/DEMO/TEKST/rapport.pdf", "oud");
  desktoptest::ShownBoxes boxes;
  screen.TypeNextFileName("rapport.pdf");
  screen.ClickNextMessage(forms::vbNo);
  screen.TypeNextFileName("kopie");
  screen.ClickNextMessage(forms::vbOK);
  screen.TypeNextFileName("rapport.pdf");
  screen.ClickNextMessage(forms::vbYes);
  screen.ClickNextMessage(forms::vbOK);
  printTimes(2);
  const std::string vraag = "rapport.pdf bestaat al.\nWilt u het vervangen?";
  EXPECT_EQ(boxes.texts, std::vector<std::string>({vraag, kVerstuurd, vraag, kVerstuurd}));
  EXPECT_EQ(program.read("DATA/DEMO/TEKST/kopie.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(program.read("DATA/DEMO/TEKST/rapport.pdf").substr(0, 5), "%PDF-");
}

// A line of a dump, its cells separated by tabs, is cut into column pages
// as it is printed: every cell lies within the width of a sheet, and the
// text reads back with blanks where the tabs were.
TEST_F(AfdrukkenZonderPrinter, EveryCellOfATabSeparatedLineLiesOnTheSheet) {
  const std::string regel = "2\tM\tJan\tJansen\t\t\t00-00-1901\t0\t\t0\t\t00-00-1970\t0\t\t0\t\t\t\t2\t0\t0\t0\t0\t0\t";
  program.write("RAPPORT.TXT", regel + "\r\n");
  screen.TypeNextFileName(program / "dump.pdf");
  screen.ClickNextMessage(forms::vbOK);
  printTimes(1, 1);

  for (const testsupport::PdfWord& woord : testsupport::PdfWords(program / "dump.pdf")) {
    EXPECT_GE(woord.left, 0) << woord.text;
    EXPECT_LE(woord.right, woord.sheetWidth) << woord.text;
  }
  // One sheet for each column page of 80 columns.
  const std::string uitgezet = rt::ExpandTabs(regel);
  std::vector<std::string> kolomPaginas;
  for (size_t begin = 0; begin < uitgezet.size(); begin += 80) {
    kolomPaginas.push_back(testsupport::SingleBlanks(uitgezet.substr(begin, 80)));
  }
  EXPECT_EQ(kolomPaginas.size(), 3u);
  EXPECT_EQ(testsupport::PdfTextLines(program / "dump.pdf"), kolomPaginas);
}

// A page of the viewer full to its last line (the empty line it starts
// with and 70 lines of 79 characters) is one sheet of paper, every line on
// it.
TEST_F(AfdrukkenZonderPrinter, AFullPageOfTheViewerIsOneSheet) {
  std::string tekst;
  std::vector<std::string> regels;
  for (int i = 1; i <= 140; ++i) {
    std::string regel = "Regel " + std::to_string(i) + " ";
    regel += std::string(79 - regel.size(), i % 2 == 0 ? '-' : '=');
    tekst += regel + "\r\n";
    if (i <= 70) regels.push_back(regel);
  }
  program.write("RAPPORT.TXT", tekst);
  screen.TypeNextFileName(program / "pagina.pdf");
  screen.ClickNextMessage(forms::vbOK);
  printTimes(1);

  const std::vector<std::vector<std::string>> vellen = testsupport::PdfSheets(program / "pagina.pdf");
  ASSERT_EQ(vellen.size(), 1u);
  EXPECT_EQ(testsupport::PrintedLines(vellen[0]), regels);
}

// An ancestor sheet of layout 1 (63 lines) is printed on one sheet of
// paper, every line of it as it was saved, one under the other: no empty
// line between the blocks of 17 lines in which it is read, and every line
// of the frame starting and ending where the others do.
TEST_F(AfdrukkenZonderPrinter, AnAncestorSheetIsOneSheetWithItsFrameWhole) {
  proef::OpenLegeSet();
  testsupport::Familie familie;
  KwstParameters& kp = KP();
  kp = KwstParameters{};
  kp.ProbandNr = testsupport::VolleKwartierstaat(familie, 4);
  kp.KwNrProband = "1";
  kp.KwMaxGen = 80;
  KT() = Kwartiertabel{};
  Voortgang stil;
  bool maximum = false;
  ASSERT_TRUE(BouwKwartierstaat(stil, maximum));

  KwstBladen& bladen = forms::get<KwstBladen>();
  bladen.Show();
  screen.TypeNextFileName(program / "blad.pdf");
  screen.ClickNextMessage(forms::vbOK);
  Later([&bladen] {
    desktoptest::Click(WidgetOf(bladen.UitvoerButton));
    forms::Unload(bladen);
  });
  Later([] {
    KwstBldParam& opties = forms::get<KwstBldParam>();
    opties.PWR_CBG_Box.SetListIndex(0);
    desktoptest::Click(WidgetOf(opties.OKButton(1)));
  });
  screen.Run();

  std::vector<std::string> blad;
  const std::string bestand = program.read("TEMP/KWSTBLAD.TMP");
  for (size_t begin = 0, eind; (eind = bestand.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
    blad.push_back(bestand.substr(begin, eind - begin));
  }
  ASSERT_EQ(blad.size(), 63u);
  ASSERT_EQ(blad[0], "/" + std::string(75, '-') + "\\");

  const std::vector<std::vector<std::string>> vellen = testsupport::PdfSheets(program / "blad.pdf");
  ASSERT_EQ(vellen.size(), 1u);
  // As a reader gives the lines back: in Unicode, each run of blanks one.
  std::vector<QString> gelezen;
  std::vector<std::string> enkel;
  for (const std::string& regel : testsupport::PrintedLines(vellen[0])) {
    gelezen.push_back(QString::fromStdString(regel));
    enkel.push_back(testsupport::SingleBlanks(regel));
  }
  std::vector<std::string> verwacht;
  for (const std::string& regel : blad) verwacht.push_back(testsupport::SingleBlanks(qtui::ToQt(regel).toStdString()));
  EXPECT_EQ(enkel, verwacht);
  // One under the other: the frame's first and last characters in the
  // same columns on every line.
  ASSERT_EQ(gelezen.size(), blad.size());
  for (size_t i = 0; i < gelezen.size(); ++i) {
    EXPECT_EQ(gelezen[i].indexOf(QRegularExpression("[^ ]")), gelezen[0].indexOf('/')) << "line " << i + 1;
    EXPECT_EQ(gelezen[i].size(), gelezen[0].size()) << "line " << i + 1;
  }
}

}  // namespace
