// The toolkit's dialogs as the program asks for them: message boxes with the
// style's icon and Dutch buttons in the style's order, titled with the
// program's name only, Escape only where the style has a way out, wide
// enough for that title, a box that asks Ja or Nee answered by letter; file
// dialogs with the converted filters, the filter index, the initial
// directory and file name, answering the full name or "" when cancelled,
// their list of files in Dutch with no text cut off.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "support/DesktopAccess.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "support/OffscreenDesktop.h"
#include "support/TempDir.h"

namespace {

using desktoptest::Later;

// What a shown message box looked like.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  QString focusButton;
  QString escapeButton;
};

class Dialogs : public testsupport::DesktopTest {
 protected:
  Seen showMessage(const std::string& text, int style, int click, int& answer) {
    Seen seen;
    Later([&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
      if (auto* focus = qobject_cast<QAbstractButton*>(box->focusWidget())) seen.focusButton = focus->text();
      if (box->escapeButton()) seen.escapeButton = box->escapeButton()->text();
    });
    screen.ClickNextMessage(click);
    answer = forms::MsgBox(text, style);
    return seen;
  }
};

struct MessageCase {
  int style;
  QStringList buttons;
  QMessageBox::Icon icon;
  const char* escape;  // "" when Escape does nothing
  int click;
};

const MessageCase kMessageCases[] = {
    {forms::vbOKOnly, {"OK"}, QMessageBox::NoIcon, "OK", forms::vbOK},
    {forms::vbOKCancel + forms::vbExclamation, {"OK", "Annuleren"}, QMessageBox::Warning, "Annuleren", forms::vbCancel},
    {forms::vbAbortRetryIgnore + forms::vbCritical,
     {"Afbreken", "Opnieuw", "Negeren"},
     QMessageBox::Critical,
     "",
     forms::vbRetry},
    {forms::vbYesNoCancel + forms::vbQuestion,
     {"&Ja", "&Nee", "&Annuleren"},
     QMessageBox::Question,
     "&Annuleren",
     forms::vbNo},
    {forms::vbYesNo + forms::vbExclamation, {"&Ja", "&Nee"}, QMessageBox::Warning, "", forms::vbYes},
    {forms::vbRetryCancel + forms::vbCritical,
     {"Opnieuw", "Annuleren"},
     QMessageBox::Critical,
     "Annuleren",
     forms::vbRetry},
    {forms::vbInformation, {"OK"}, QMessageBox::Information, "OK", forms::vbOK},
};

TEST_F(Dialogs, MessageBoxesShowTheStylesIconAndDutchButtons) {
  for (const MessageCase& c : kMessageCases) {
    int answer = 0;
    Seen seen = showMessage("Fout bij het lezen\r\nBestand niet gevonden", c.style, c.click, answer);
    SCOPED_TRACE("style " + std::to_string(c.style));
    EXPECT_EQ(seen.title, "Morivant");
    EXPECT_EQ(seen.text, "Fout bij het lezen\nBestand niet gevonden");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.defaultButton, c.buttons.front());
    EXPECT_EQ(seen.escapeButton, c.escape);
    EXPECT_EQ(answer, c.click);
  }
}

// A key pressed in a message box, as the window system delivers it (with
// Alt through the toolkit's shortcuts).
struct Press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Presses the keys in a message box of the style, each once the box has
// taken the one before; answers the box's answer and how many presses left
// it open (a box still open after the last is closed without an answer).
int pressKeys(int style, const std::vector<Press>& presses, size_t& leftOpen) {
  struct State {
    std::vector<Press> presses;
    size_t next = 0;
    size_t leftOpen = 0;
    std::function<void()> step;
  };
  auto state = std::make_shared<State>();
  state->presses = presses;
  state->step = [weak = std::weak_ptr<State>(state)] {
    auto state = weak.lock();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!state || !box) return;
    for (QAbstractButton* button : box->buttons()) {
      if (button->isDown()) return Later(state->step);  // a click under way
    }
    if (state->next > 0) ++state->leftOpen;
    if (state->next == state->presses.size()) return box->done(0);
    QApplication::setActiveWindow(box);
    Press press = state->presses[state->next++];
    QTest::keyClick(box, press.key, press.modifiers);
    Later(state->step);
  };
  Later(state->step);
  int answer = forms::MsgBox("Opbouw Afbreken ?", style);
  leftOpen = state->leftOpen;
  return answer;
}

// Ja/Nee boxes, with a question mark or an exclamation mark, with or
// without Annuleren: J and N answer, alone or with Alt; A and Escape
// cancel where there is a cancel button and do nothing where there is none.
TEST_F(Dialogs, BoxesThatAskJaOrNeeAreAnsweredByLetter) {
  const Press j{Qt::Key_J}, n{Qt::Key_N}, a{Qt::Key_A}, escape{Qt::Key_Escape};
  const Press altJ{Qt::Key_J, Qt::AltModifier}, altN{Qt::Key_N, Qt::AltModifier}, altA{Qt::Key_A, Qt::AltModifier};
  struct Case {
    std::vector<Press> presses;  // all but the last leave the box open
    int answer;
  };
  const std::vector<Case> letters = {
      {{j}, forms::vbYes}, {{n}, forms::vbNo}, {{altJ}, forms::vbYes}, {{altN}, forms::vbNo}};
  const std::vector<Case> withoutCancel = {{{escape, a, altA, n}, forms::vbNo}};
  const std::vector<Case> withCancel = {{{a}, forms::vbCancel}, {{altA}, forms::vbCancel}, {{escape}, forms::vbCancel}};
  for (int icon : {forms::vbQuestion, forms::vbExclamation}) {
    for (int buttons : {forms::vbYesNo, forms::vbYesNoCancel}) {
      std::vector<Case> cases = letters;
      for (const Case& c : buttons == forms::vbYesNo ? withoutCancel : withCancel) cases.push_back(c);
      for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(buttons + icon) + ", presses " + std::to_string(c.presses.size()) +
                     ", answer " + std::to_string(c.answer));
        size_t leftOpen = 0;
        EXPECT_EQ(pressKeys(buttons + icon, c.presses, leftOpen), c.answer);
        EXPECT_EQ(leftOpen, c.presses.size() - 1);
      }
    }
  }
}

// Boxes without Ja and Nee keep their buttons: no letter answers them,
// Enter presses OK, Escape presses Annuleren (or OK, when it is alone).
TEST_F(Dialogs, OkBoxesTakeNoLetters) {
  const Press j{Qt::Key_J}, n{Qt::Key_N}, a{Qt::Key_A}, o{Qt::Key_O}, altA{Qt::Key_A, Qt::AltModifier};
  const Press enter{Qt::Key_Return}, escape{Qt::Key_Escape};
  const struct {
    int style;
    std::vector<Press> presses;
    int answer;
  } cases[] = {
      {forms::vbOKOnly, {j, n, a, o, enter}, forms::vbOK},
      {forms::vbCritical, {j, n, a, escape}, forms::vbOK},
      {forms::vbOKCancel + forms::vbExclamation, {j, n, a, altA, o, escape}, forms::vbCancel},
      {forms::vbOKCancel + forms::vbCritical, {a, enter}, forms::vbOK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    size_t leftOpen = 0;
    EXPECT_EQ(pressKeys(c.style, c.presses, leftOpen), c.answer);
    EXPECT_EQ(leftOpen, c.presses.size() - 1);
  }
}

// The style names the button that has the focus and that Enter presses:
// the first, or the second or third it names; where the box has no such
// button, the first.
TEST_F(Dialogs, EnterPressesTheStylesDefaultButton) {
  const struct {
    int style;
    const char* button;
    int answer;
  } cases[] = {
      {forms::vbYesNo + forms::vbExclamation, "&Ja", forms::vbYes},
      {forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2, "&Nee", forms::vbNo},
      {forms::vbYesNoCancel + forms::vbQuestion + forms::vbDefaultButton3, "&Annuleren", forms::vbCancel},
      {forms::vbOKCancel + forms::vbDefaultButton2, "Annuleren", forms::vbCancel},
      {forms::vbOKOnly + forms::vbDefaultButton2, "OK", forms::vbOK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    int answer = 0;
    Seen seen = showMessage("Opbouw Afbreken ?", c.style, c.answer, answer);
    EXPECT_EQ(seen.defaultButton, c.button);
    EXPECT_EQ(seen.focusButton, c.button);
    size_t leftOpen = 0;
    EXPECT_EQ(pressKeys(c.style, {{Qt::Key_Return}}, leftOpen), c.answer);
    EXPECT_EQ(leftOpen, 0u);
  }
}

// The window system writes the title in bold between the window's icon and
// its buttons; a short message leaves room for all of them.
TEST_F(Dialogs, AShortMessageBoxIsWideEnoughForItsTitle) {
  int width = 0;
  Later([&width] {
    if (QWidget* box = QApplication::activeModalWidget()) width = box->width();
  });
  screen.ClickNextMessage(forms::vbOK);
  forms::MsgBox("OK", forms::vbOKOnly);
  QFont bold = QApplication::font();
  bold.setBold(true);
  int icons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance("Morivant") + icons);
}

TEST_F(Dialogs, MessageTextKeepsItsCodePage1252Characters) {
  int answer = 0;
  Seen seen = showMessage("Caf\xE9 \x80 5,-", forms::vbOKOnly, forms::vbOK, answer);
  EXPECT_EQ(seen.text, QString::fromUtf8("Café € 5,-"));
}

// What a shown file dialog asked for.
struct SeenDialog {
  QString title;
  QStringList filters;
  QString selectedFilter;
  QString directory;
  QString name;
  bool save = false;
};

class FileDialogs : public Dialogs {
 protected:
  FileDialogs() {
    program.write("a.txt", "a");
    files::MkDir(program / "TEKST");
  }

  SeenDialog show(forms::FileDialog& dialog, bool save, const std::string& typed, std::string& chosen) {
    SeenDialog seen;
    Later([&seen] {
      auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!shown) return;
      seen.title = shown->windowTitle();
      seen.filters = shown->nameFilters();
      seen.selectedFilter = shown->selectedNameFilter();
      seen.directory = shown->directory().absolutePath();
      seen.name = shown->findChild<QLineEdit*>("fileNameEdit")->text();
      seen.save = shown->acceptMode() == QFileDialog::AcceptSave;
    });
    screen.TypeNextFileName(typed);
    save ? dialog.ShowSave() : dialog.ShowOpen();
    chosen = dialog.FileName;
    return seen;
  }

  testsupport::TempDir program;
};

TEST_F(FileDialogs, TheSaveDialogShowsFiltersIndexDirectoryAndName) {
  forms::FileDialog dialog;
  dialog.Filter = "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt|Beide|*.txt;*.htm";
  dialog.FilterIndex = 2;
  dialog.InitDir = program / "TEKST";
  dialog.FileName = "rapport.txt";
  std::string chosen;
  SeenDialog seen = show(dialog, true, program / "TEKST/KOPIE.TXT", chosen);
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.title, "Opslaan als");
  EXPECT_EQ(seen.filters, QStringList({"Alle Bestanden (*.*)", "Tekstbestanden (*.txt)", "Beide (*.txt *.htm)"}));
  EXPECT_EQ(seen.selectedFilter, "Tekstbestanden (*.txt)");
  EXPECT_EQ(seen.directory, QString::fromStdString(program / "TEKST"));
  EXPECT_EQ(seen.name, "rapport.txt");
  EXPECT_EQ(chosen, program / "TEKST/KOPIE.TXT");
}

TEST_F(FileDialogs, TheOpenDialogStartsInTheCurrentDirectoryAndTakesNewNames) {
  forms::FileDialog dialog;
  dialog.DialogTitle = "Kies een GEDCOM-bestand";
  dialog.Filter = "GEDCOM-bestanden (*.GED)|*.GED";
  std::string chosen;
  SeenDialog seen = show(dialog, false, program / "TEKST/NIEUW.GED", chosen);
  EXPECT_FALSE(seen.save);
  EXPECT_EQ(seen.title, "Kies een GEDCOM-bestand");
  EXPECT_EQ(seen.directory, QString::fromStdString(program.path()));
  EXPECT_EQ(seen.selectedFilter, "GEDCOM-bestanden (*.GED)");
  EXPECT_EQ(chosen, program / "TEKST/NIEUW.GED");
}

TEST_F(FileDialogs, AnotherDirectoryByItsFullNameAndCancel) {
  testsupport::TempDir elsewhere;
  files::SetProgramDir(program.path());
  forms::FileDialog dialog;
  std::string chosen;
  show(dialog, true, elsewhere / "ERGENS.TXT", chosen);
  EXPECT_EQ(chosen, elsewhere / "ERGENS.TXT");
  show(dialog, false, "", chosen);
  EXPECT_EQ(chosen, "");
}

// The save dialog replaces an existing file without a question of its own
// (the program asks where it must), also one named through ".."; a name the
// dialog does not take (a folder, into which it goes) ends the player's
// answer with what happened instead of waiting.
TEST_F(FileDialogs, AnExistingFileIsTakenWithoutQuestionAndAFolderIsNoAnswer) {
  forms::FileDialog dialog;
  dialog.InitDir = program / "TEKST";
  std::string chosen;
  show(dialog, true, program / "TEKST/../a.txt", chosen);
  EXPECT_EQ(files::SystemPath(chosen), files::SystemPath(program / "a.txt"));
  try {
    show(dialog, true, program / "TEKST", chosen);
    ADD_FAILURE() << "a folder was taken as the name";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("did not take the name"), std::string::npos) << e.what();
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The list of files speaks Dutch whatever the system's locale (the kinds of
// folders and files, sizes, dates), and every column is as wide as its
// texts, the name taking the room the others leave; the picture of the open
// dialog is written with the windows'.
TEST_F(FileDialogs, TheListOfFilesIsDutchAndNoColumnCutsItsTexts) {
  const std::string name = "Kwartierstaat van Jan Stamboom.txt";
  program.write(name, std::string(998765, 'x'));
  forms::FileDialog dialog;
  dialog.Filter = "Alle Bestanden (*.*)|*.*";
  dialog.InitDir = program.path();
  std::map<QString, QStringList> rows;
  std::vector<std::string> cut;
  std::function<void()> look = [&] {
    auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = shown ? shown->findChild<QTreeView*>("treeView") : nullptr;
    if (!list || list->model()->rowCount(list->rootIndex()) < 3) return Later(look);
    QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
      QStringList texts;
      for (int column = 0; column < 4; ++column) texts << model.index(row, column, list->rootIndex()).data().toString();
      rows[texts.front()] = texts;
    }
    // Each item as wide as the list's delegate draws it.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.decorationSize = list->iconSize().isValid() ? list->iconSize() : QSize(16, 16);
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
      for (int column = 0; column < 4; ++column) {
        QModelIndex item = model.index(row, column, list->rootIndex());
        int needed = list->itemDelegate()->sizeHint(option, item).width();
        if (list->header()->sectionSize(column) < needed) cut.push_back(item.data().toString().toStdString());
      }
    }
    std::filesystem::create_directories("window-images");
    shown->grab().save("window-images/FileDialog.png", "PNG");
    shown->reject();
  };
  Later(look);
  dialog.ShowOpen();
  EXPECT_EQ(dialog.FileName, "");
  QDateTime written = QFileInfo(QString::fromStdString(program / name)).lastModified();
  EXPECT_EQ(rows[QString::fromStdString(name)],
            QStringList({QString::fromStdString(name), "975,36 KiB", "plattetekst-document",
                         written.toString("dd-MM-yyyy HH:mm")}));
  ASSERT_EQ(rows["TEKST"].size(), 4);
  EXPECT_EQ(rows["TEKST"][1], "");
  EXPECT_EQ(rows["TEKST"][2], "map");
  EXPECT_EQ(cut, std::vector<std::string>());
}

}  // namespace
