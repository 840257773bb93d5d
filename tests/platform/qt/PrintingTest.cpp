// Printing on the desktop. Without a printer (as on the test machines) the
// user is asked once per print action for a PDF file that takes every job
// of that action, each from a new page; the file is complete when the
// action says it printed, also in a modal window; the next action asks
// again, and a cancelled question cancels that action's jobs. The question
// starts in the job's folder, later in the folder of the last file, and
// asks before it replaces a file. The printer's font is the one asked for,
// Courier New falling back to the fixed-pitch font, made smaller only where
// a line would not fit on the sheet, or where a job would run onto a
// second sheet but lies on one at a readable size; what is printed reads
// back from the PDF file as it was printed.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinterInfo>
#include <regex>

#include "support/DesktopAccess.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Printing.h"
#include "platform/runtime/Tabs.h"
#include "support/OffscreenDesktop.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

namespace {

using desktoptest::Later;
using desktoptest::WidgetOf;

// The error numbers of the print jobs; they outlive the window.
std::vector<int> errors;

// What the user finds on the disk when the message says it was printed.
std::function<void()> atTheMessage;

void printTwoPages() {
  for (const char* page : {"Eerste bladzijde", "Tweede bladzijde"}) {
    forms::Printer().SetFontName("Courier New");
    forms::Printer().SetFontSize(12);
    forms::Printer().Print(page);
    errors.push_back(forms::Printer().EndDoc().number);
  }
}

// Prints two documents from one click, as Print Alles prints its pages;
// Gemeld says so afterwards, as the text viewer does.
class Afdruk : public forms::Form {
 public:
  forms::CommandButton Twee{*this, "Twee", {120, 120, 1200, 375}, "&Twee"};
  forms::CommandButton Gemeld{*this, "Gemeld", {1440, 120, 1200, 375}, "&Gemeld"};

  Afdruk() : Form("Afdruk") {
    errors.clear();
    Twee.Click = printTwoPages;
    Gemeld.Click = [] {
      printTwoPages();
      forms::MsgBox("De tekst is naar de printer verstuurd.", forms::vbInformation);
      atTheMessage();
    };
  }
};

// Shows the printing window modally, as the program shows its viewer.
class Hoofd : public forms::Form {
 public:
  forms::CommandButton Toon{*this, "Toon", {120, 120, 1200, 375}, "&Toon"};

  Hoofd() : Form("Hoofd") {
    Toon.Click = [] { forms::get<Afdruk>().Show(forms::vbModal); };
  }
};

class Printing : public testsupport::DesktopTest {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  }

  // Clicks the button of the window in as many separate actions.
  void clickTimes(Afdruk& afdruk, int times) {
    afdruk.Show();
    Later([&] {
      for (int i = 0; i < times; ++i) desktoptest::Click(WidgetOf(afdruk.Twee));
      forms::Unload(afdruk);
    });
    screen.Run();
  }

  static int pages(const std::string& pdf) {
    std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
  }

  // Prints the lines in Courier New 12 as one job into the PDF file.
  void printInto(const std::string& pdf, const std::vector<std::string>& lines) {
    screen.TypeNextFileName(pdf);
    forms::Printer().SetFontName("Courier New");
    forms::Printer().SetFontSize(12);
    for (const std::string& line : lines) forms::Printer().Print(line);
    EXPECT_TRUE(forms::Printer().EndDoc().ok());
  }

  testsupport::TempDir program;
};

// Tabs go to their stops of 8 columns, and a line wider than the sheet at
// 12 points makes the font smaller, so that every character lies on the
// sheet. Blanks read back as blanks: no glyph stands for a tab.
TEST_F(Printing, EveryCharacterLiesOnTheSheetAndReadsBackAsPrinted) {
  const std::string tabs = "2\tM\tJan\tJansen\t\t\t00-00-1901\t0\t\t0\t\t00-00-1970";
  const std::string wide = "|" + std::string(98, '-') + "|";
  const std::string names = "|Cornelis Jansen   |Gerrit Visser     |Dirk de Boer [13] |Hendrikus         |";
  printInto(program / "blad.pdf", {tabs, wide, names});

  std::vector<testsupport::PdfWord> words = testsupport::PdfWords(program / "blad.pdf");
  ASSERT_FALSE(words.empty());
  for (const testsupport::PdfWord& word : words) {
    EXPECT_GE(word.left, 0) << word.text;
    EXPECT_LE(word.right, word.sheetWidth) << word.text;
  }
  EXPECT_EQ(testsupport::PdfTextLines(program / "blad.pdf"),
            std::vector<std::string>(
                {testsupport::SingleBlanks(rt::ExpandTabs(tabs)), wide, testsupport::SingleBlanks(names)}));
  EXPECT_EQ(testsupport::PdfMappedCharacters(program.read("blad.pdf")).find(u'\t'), std::u16string::npos);
}

TEST_F(Printing, OnePdfFilePerPrintAction) {
  Afdruk& afdruk = forms::get<Afdruk>();
  screen.TypeNextFileName(program / "eerste.pdf");
  screen.TypeNextFileName(program / "tweede");
  clickTimes(afdruk, 2);
  EXPECT_EQ(errors, std::vector<int>({0, 0, 0, 0}));
  std::string first = program.read("eerste.pdf");
  std::string second = program.read("tweede.pdf");
  EXPECT_EQ(first.substr(0, 5), "%PDF-");
  EXPECT_EQ(pages(first), 2);
  EXPECT_EQ(pages(second), 2);
}

TEST_F(Printing, EachPrintInAModalWindowIsAFileOfItsOwnCompleteWhenTheMessageShows) {
  Hoofd& hoofd = forms::get<Hoofd>();
  hoofd.Show();
  std::vector<std::string> atMessages;
  atTheMessage = [&] { atMessages.push_back(program.read(atMessages.empty() ? "eerste.pdf" : "tweede.pdf")); };
  screen.TypeNextFileName(program / "eerste.pdf");
  screen.TypeNextFileName(program / "tweede.pdf");
  screen.ClickNextMessage(forms::vbOK);
  screen.ClickNextMessage(forms::vbOK);
  Later([&] { desktoptest::Click(WidgetOf(hoofd.Toon)); });
  Later([&] {
    Afdruk& afdruk = forms::get<Afdruk>();
    desktoptest::Click(WidgetOf(afdruk.Gemeld));
    desktoptest::Click(WidgetOf(afdruk.Gemeld));
    forms::Unload(afdruk);
    forms::Unload(hoofd);
  });
  screen.Run();
  ASSERT_EQ(atMessages.size(), 2u);
  for (const std::string& pdf : atMessages) {
    EXPECT_EQ(pages(pdf), 2);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
  }
}

TEST_F(Printing, ACancelledQuestionCancelsTheJobsOfThatAction) {
  Afdruk& afdruk = forms::get<Afdruk>();
  screen.TypeNextFileName("");
  clickTimes(afdruk, 1);
  EXPECT_EQ(errors, std::vector<int>({forms::kPrintCancelled, forms::kPrintCancelled}));
}

// Names typed without a folder land where the dialog opened: first in the
// job's folder, then where the last file went.
TEST_F(Printing, TheQuestionStartsInTheJobsFolderThenInTheFolderOfTheLastFile) {
  testsupport::TempDir elders;
  files::SetProgramDir(program.path());
  files::MkDir(program / "TEKST");
  forms::Printer().SetFileDir(program / "TEKST");
  Afdruk& afdruk = forms::get<Afdruk>();
  screen.TypeNextFileName("eerste");
  screen.TypeNextFileName(elders / "tweede.pdf");
  screen.TypeNextFileName("derde");
  clickTimes(afdruk, 3);
  forms::Printer().SetFileDir("");
  EXPECT_EQ(errors, std::vector<int>(6, 0));
  EXPECT_EQ(pages(program.read("TEKST/eerste.pdf")), 2);
  EXPECT_EQ(pages(elders.read("tweede.pdf")), 2);
  EXPECT_EQ(pages(elders.read("derde.pdf")), 2);
}

// A file that exists is asked about, also when the name lacks the .pdf it
// gets: Nee keeps it and the dialog takes another name, Ja replaces it.
TEST_F(Printing, AnExistingFileIsReplacedOnlyAfterJa) {
  program.write("oud.pdf", "oud");
  desktoptest::ShownBoxes boxes;
  screen.TypeNextFileName(program / "oud");
  screen.ClickNextMessage(forms::vbNo);
  screen.TypeNextFileName(program / "nieuw.pdf");
  clickTimes(forms::get<Afdruk>(), 1);
  EXPECT_EQ(errors, std::vector<int>(2, 0));
  EXPECT_EQ(program.read("oud.pdf"), "oud");
  EXPECT_EQ(pages(program.read("nieuw.pdf")), 2);

  screen.TypeNextFileName(program / "oud.pdf");
  screen.ClickNextMessage(forms::vbYes);
  clickTimes(forms::get<Afdruk>(), 1);
  EXPECT_EQ(errors, std::vector<int>(2, 0));
  EXPECT_EQ(pages(program.read("oud.pdf")), 2);
  const std::string question = "oud.pdf bestaat al.\nWilt u het vervangen?";
  EXPECT_EQ(boxes.texts, std::vector<std::string>({question, question}));
}

// A job that lies on one sheet of paper at 8 points or more is printed on
// one, on A4 as on Letter: an ancestor sheet of layout 1 (63 lines of 77
// characters), one of layout 2 (58 of 73) and a full page of the viewer (71
// of 80) are made smaller than the 12 points asked for as far as they need
// and no further. A longer job keeps its size for further sheets.
TEST(JobFont, AJobIsMadeToLieOnOneSheetWhileItStaysReadable) {
  testsupport::StartOffscreenDesktop();
  for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(paper));
    const QRect sheet = printer.pageLayout().paintRectPixels(printer.resolution());
    for (auto [lines, width] : {std::pair{63, 77}, std::pair{58, 73}, std::pair{71, 80}, std::pair{150, 40}}) {
      SCOPED_TRACE(QPageSize::name(paper).toStdString() + ", " + std::to_string(lines) + " lines");
      forms::PrintJob job{"Courier New", 12, {}, {}};
      for (int i = 0; i < lines; ++i) job.text += "|" + std::string(width - 2, '-') + "|\r\n";
      const QFont font = qtui::JobFont(job, printer);
      const QFontMetricsF metrics(font, &printer);
      const qreal height = metrics.ascent() + metrics.descent() + metrics.lineSpacing() * (lines - 1);
      if (lines > 100) {
        EXPECT_EQ(font.pointSizeF(), 12);
        continue;
      }
      EXPECT_LE(height, sheet.height());
      EXPECT_LE(metrics.horizontalAdvance(QString(width, '-')), sheet.width());
      EXPECT_GE(font.pointSizeF(), 8);
      // No smaller than it needs: the size asked for, or one that fills
      // the sheet.
      EXPECT_TRUE(font.pointSizeF() == 12 || height > 0.95 * sheet.height()) << font.pointSizeF();
    }
  }
}

// Whatever fonts the machine has: a fixed-pitch name always gives a
// fixed-pitch font, also one the machine lacks, and no other name does.
TEST(Fonts, FixedPitchNamesGiveAFixedPitchFontOnAnyFontSet) {
  testsupport::StartOffscreenDesktop();
  for (const char* name : {"Courier New", "Courier", "Courier Nergens", "Lucida Console", "Fixedsys"}) {
    SCOPED_TRACE(name);
    QFont printed = qtui::PrintFont(name, 12);
    EXPECT_TRUE(QFontInfo(printed).fixedPitch());
    EXPECT_DOUBLE_EQ(printed.pointSizeF(), 12);
    QFont shown = qtui::ScreenFont(name, 8.25, false);
    EXPECT_TRUE(QFontInfo(shown).fixedPitch());
    EXPECT_EQ(shown.pixelSize(), 11);
  }
  QFont label = qtui::ScreenFont("", 9.75, true);
  EXPECT_FALSE(QFontInfo(label).fixedPitch());
  EXPECT_TRUE(label.bold());
  EXPECT_EQ(label.pixelSize(), 13);
}

}  // namespace
