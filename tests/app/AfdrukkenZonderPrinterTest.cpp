// The text viewer printing on a desktop without a printer: the PDF dialog
// opens in the set's text folder; cancelling it prints nothing and shows
// nothing, neither an error nor the word that the text was sent; a file that
// exists is asked about before it is replaced; every cell of a
// tab-separated line lies on the sheets and reads back from the file.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Tabs.h"
#include "settings/IniClass.h"
#include "support/DesktopAccess.h"
#include "support/OffscreenDesktop.h"
#include "support/PdfText.h"
#include "support/TempDir.h"
#include "viewer/ToonTekst.h"

namespace {

using desktoptest::Later;
using desktoptest::WidgetOf;

constexpr const char* kVerstuurd = "De tekst is naar de printer verstuurd.";

class AfdrukkenZonderPrinter : public testsupport::DesktopTest {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    program.write("MORIVANT.INI", "[Systeem]\r\nData=DATA\r\nSet=DEMO\r\n");
    IniClass().IniLees();
    for (const char* map : {"DATA", "DATA/DEMO", "DATA/DEMO/TEKST"}) files::MkDir(program / map);
    program.write("RAPPORT.TXT", "Kwartierstaat van Jan Stamboom\r\n");
    HM().TekstFile = program / "RAPPORT.TXT";
  }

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

}  // namespace
