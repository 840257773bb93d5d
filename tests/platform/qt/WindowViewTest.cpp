// A shown window on the desktop: every control a widget at its place and
// size (twips / 15), inside its frame; texts in Unicode from code page
// 1252; captions with their access key, and captions set from data (and
// titles) with every "&" as it is and no key; hidden and disabled as the
// controls are; the menu bar with captions and shortcuts; the focus where
// the runtime has it; the menus in the menu bar's font; the caret clear of
// a one-letter field's letter. A change in the runtime shows after the next action,
// and the user moving the window moves it in the runtime.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include "support/DesktopAccess.h"
#include "platform/forms/Forms.h"
#include "support/OffscreenDesktop.h"

namespace {

using desktoptest::TopOf;
using desktoptest::ViewOf;
using desktoptest::WidgetOf;

class Venster : public forms::Form {
 public:
  forms::Label NaamLabel{*this, "NaamLabel", {120, 150, 1005, 255}, "&Naam && adres"};
  forms::TextBox Naam{*this, "Naam", {1200, 120, 2010, 285}};
  forms::Label Beroep{*this, "Beroep", {3300, 2700, 2400, 255}};
  forms::TextBox Letter{*this, "Letter", {3300, 120, 255, 285}, "O", {.MaxLength = 1}};
  forms::TextBox Tekst{*this, "Tekst", {1200, 480, 3000, 900}, "a\r\nb", {.MultiLine = true, .ScrollBars = 2}};
  forms::Frame Geslacht{*this, "Geslacht", {3300, 1500, 2400, 1005}, "Geslacht"};
  forms::OptionButton Man{*this, "Man", {120, 240, 1500, 255}, "&Man", {.Container = &Geslacht}};
  forms::ComboBox Plaats{*this, "Plaats", {120, 1500, 2000, 315}, {.Style = forms::vbComboDropdownList}};
  forms::VScrollBar Schuif{*this, "Schuif", {6000, 120, 255, 2000}, {.Max = 20, .Min = 100}};
  forms::CommandButton Verborgen{*this, "Verborgen", {120, 2400, 1200, 375}, "&Weg", {.Visible = false}};
  forms::CommandButton Knop{*this, "Knop", {120, 3000, 1200, 375}, "&Start"};
  forms::CheckBox Vink{*this, "Vink", {1500, 3000, 1500, 255}, "&Gehuwd"};
  forms::CommandButton Kind{*this, "Kind", {3300, 3000, 1200, 375}};
  forms::Menu Bestand{*this, "Bestand", "&Bestand"};
  forms::Menu Opslaan{Bestand, "Opslaan", "&Opslaan", forms::Ctrl('S')};
  forms::Menu Dicht{Bestand, "Dicht", "&Dicht", {.Enabled = false}};

  Venster() : Form("Venster") {
    for (forms::Control* control : Controls()) {
      control->Click = [this, control] { clicked.push_back(control->Name()); };
    }
  }

  std::vector<std::string> clicked;

 protected:
  void Form_Load() override {
    forms::SetMainWindow(this);
    Move(1500, 750, forms::kMainWindowWidth, forms::kMainWindowHeight);
    SetCaption("MV77 voor Windows");
    Plaats.AddItem("Amsterdam");
    Plaats.AddItem("Zwolle");
  }
};

class WindowView : public testsupport::DesktopTest {
 protected:
  WindowView() { venster.Show(); }
  ~WindowView() override { forms::SetMainWindow(nullptr); }
  Venster& venster = forms::get<Venster>();
};

TEST_F(WindowView, ControlsLieAtTheirPlaceInPixels) {
  EXPECT_EQ(WidgetOf(venster.Naam)->geometry(), QRect(80, 8, 134, 19));
  EXPECT_EQ(WidgetOf(venster.Tekst)->geometry(), QRect(80, 32, 200, 60));
  // Inside the frame, measured from the frame.
  QWidget* man = WidgetOf(venster.Man);
  EXPECT_EQ(man->parentWidget(), WidgetOf(venster.Geslacht));
  EXPECT_EQ(man->geometry(), QRect(8, 16, 100, 17));
  QWidget* top = TopOf(venster);
  // The twips give the outer size; the area inside the frame is less by
  // the classic frame's title bar and borders.
  EXPECT_EQ(top->size(), QSize(633 - 8, 465 - 32));
  EXPECT_EQ(top->pos(), QPoint(100, 50));
  EXPECT_EQ(top->windowTitle(), "MV77 voor Windows");
  EXPECT_TRUE(qobject_cast<QMenuBar*>(ViewOf(venster).MenuBar()));
}

TEST_F(WindowView, TextsCaptionsAndStatesAsTheRuntimeHasThem) {
  venster.Naam.SetText("Caf\xE9 \x80");
  venster.Plaats.SetListIndex(1);
  venster.Schuif.SetValue(30);
  venster.Geslacht.SetEnabled(false);
  venster.Refresh();
  EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(venster.Naam))->text().mid(1), QString::fromUtf8("Café €"));
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetOf(venster.Tekst))->toPlainText(), "a\nb");
  QString label = qobject_cast<QLabel*>(WidgetOf(venster.NaamLabel))->text();
  EXPECT_TRUE(label.contains("<u>N</u>aam &amp; adres")) << label.toStdString();
  EXPECT_EQ(qobject_cast<QGroupBox*>(WidgetOf(venster.Geslacht))->title(), "Geslacht");
  auto* plaats = qobject_cast<QComboBox*>(WidgetOf(venster.Plaats));
  EXPECT_FALSE(plaats->isEditable());
  EXPECT_EQ(plaats->currentText(), "Zwolle");
  auto* schuif = qobject_cast<QScrollBar*>(WidgetOf(venster.Schuif));
  EXPECT_EQ(schuif->value(), 30);
  EXPECT_TRUE(schuif->invertedAppearance());  // Min 100 at the top
  EXPECT_FALSE(WidgetOf(venster.Verborgen)->isVisible());
  EXPECT_FALSE(WidgetOf(venster.Man)->isEnabled());  // in a disabled frame
  EXPECT_TRUE(WidgetOf(venster.Naam)->isEnabled());
}

// Captions the code sets from data (a profession, a name on a button or a
// frame) are drawn with every "&" as it is and give no access key: Alt
// with the letter after an "&" does nothing, and a menu title's key opens
// its menu. The window's own captions keep their keys.
TEST_F(WindowView, AnAmpersandInDataIsDrawnAsItIsAndIsNoAccessKey) {
  venster.Beroep.SetCaption("Apotheker &wethouder");
  venster.Kind.SetCaption("Jansen &Zn");
  venster.Vink.SetCaption("Smit &Bakker");
  venster.Geslacht.SetCaption("M&V");
  venster.Tekst.SetFocus();
  venster.Refresh();
  auto* beroep = qobject_cast<QLabel*>(WidgetOf(venster.Beroep));
  EXPECT_EQ(beroep->textFormat(), Qt::PlainText);
  EXPECT_EQ(beroep->text().toStdString(), "Apotheker &wethouder");
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(venster.Kind))->text().toStdString(), "Jansen &&Zn");
  EXPECT_EQ(qobject_cast<QCheckBox*>(WidgetOf(venster.Vink))->text().toStdString(), "Smit &&Bakker");
  EXPECT_EQ(qobject_cast<QGroupBox*>(WidgetOf(venster.Geslacht))->title().toStdString(), "M&&V");
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(venster.Knop))->text().toStdString(), "&Start");

  QApplication::setActiveWindow(TopOf(venster));
  auto alt = [this](Qt::Key key) {
    QTest::keyClick(ViewOf(venster).FocusTarget(), key, Qt::AltModifier);
    QCoreApplication::processEvents();
  };
  for (Qt::Key key : {Qt::Key_W, Qt::Key_Z, Qt::Key_G, Qt::Key_V}) alt(key);
  EXPECT_EQ(venster.clicked, std::vector<std::string>{});
  EXPECT_EQ(venster.ActiveControl(), &venster.Tekst);

  alt(Qt::Key_B);
  QWidget* menu = QApplication::activePopupWidget();
  EXPECT_EQ(menu, ViewOf(venster).ActionOf(venster.Bestand)->menu());
  if (menu) menu->close();
  EXPECT_EQ(venster.clicked, std::vector<std::string>{});

  alt(Qt::Key_S);
  EXPECT_EQ(venster.clicked, std::vector<std::string>{"Knop"});
}

// The toolkit takes "[*]" in a window's title as a mark of its own; the
// title shows the caption as it is.
TEST_F(WindowView, TheTitleShowsTheCaptionAsItIs) {
  venster.SetCaption("DATA/TEST/TEKST/notities[*] & brieven.txt");
  venster.Refresh();
  EXPECT_EQ(TopOf(venster)->windowHandle()->title().toStdString(), "DATA/TEST/TEKST/notities[*] & brieven.txt");
}

TEST_F(WindowView, TheMenuBarShowsCaptionsShortcutsAndDisabledItems) {
  QAction* opslaan = ViewOf(venster).ActionOf(venster.Opslaan);
  QAction* dicht = ViewOf(venster).ActionOf(venster.Dicht);
  EXPECT_EQ(opslaan->text(), "&Opslaan\tCtrl+S");
  // The menus in the menu bar's font.
  QMenu* bestand = ViewOf(venster).ActionOf(venster.Bestand)->menu();
  ASSERT_TRUE(bestand);
  EXPECT_EQ(bestand->font(), ViewOf(venster).MenuBar()->font());
  EXPECT_TRUE(opslaan->shortcut().isEmpty());  // the runtime handles Ctrl+S
  EXPECT_FALSE(dicht->isEnabled());
  venster.Dicht.SetEnabled(true);
  venster.Bestand.SetCaption("&Bestanden");
  venster.Refresh();
  EXPECT_TRUE(dicht->isEnabled());
  EXPECT_EQ(ViewOf(venster).ActionOf(venster.Bestand)->text(), "&Bestanden");
}

TEST_F(WindowView, TheFocusAndTheSelectionOfTheFocusedBox) {
  venster.Naam.SetText("Jansen");
  venster.Naam.SetFocus();
  venster.Naam.SetSelStart(1);
  venster.Naam.SetSelLength(3);
  venster.Refresh();
  auto* naam = qobject_cast<QLineEdit*>(WidgetOf(venster.Naam));
  EXPECT_EQ(TopOf(venster)->focusWidget(), naam);
  EXPECT_EQ(naam->selectedText(), "ans");
  venster.Naam.SetSelStart(0);
  venster.Naam.SetSelLength(6);
  venster.Refresh();
  EXPECT_EQ(naam->selectedText().mid(1), "Jansen");
  venster.Tekst.SetFocus();
  venster.Tekst.SetSelStart(3);  // after CR LF: the start of the second line
  venster.Refresh();
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetOf(venster.Tekst))->textCursor().position(), 2);
}

// The caret before the letter of a one-letter field leaves the letter's
// first stroke clear (the caret inverts what lies under it), and the letter
// lies whole inside the field.
TEST_F(WindowView, TheCaretLeavesTheLetterOfAOneLetterFieldClear) {
  venster.Letter.SetFocus();
  venster.Refresh();
  auto* letter = qobject_cast<QLineEdit*>(WidgetOf(venster.Letter));
  // Where the caret is drawn: the middle of the rectangle the field gives
  // for it.
  auto caretAt = [letter] {
    QRect rect = letter->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return rect.left() + rect.width() / 2;
  };
  int before = caretAt();
  venster.Letter.SetSelStart(1);
  venster.Refresh();
  int after = caretAt();
  QFontMetrics metrics(letter->font());
  int ink = after - metrics.horizontalAdvance('O') + metrics.leftBearing('O');
  int caret = letter->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, letter);
  EXPECT_GE(ink, before + caret);
  EXPECT_GT(before, 0);
  EXPECT_LT(after, letter->width());
}

// Where the focus is shows on every kind of control, not only as the caret
// of a text box: the control looks different with the focus.
TEST_F(WindowView, TheFocusIsDrawnOnButtonsCheckBoxesOptionsAndLists) {
  // The window is the active one, as the window system makes a window
  // that was shown.
  QApplication::setActiveWindow(TopOf(venster));
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&venster.Knop, &venster.Vink, &venster.Man, &venster.Plaats}) {
    SCOPED_TRACE(control->Name());
    venster.Naam.SetFocus();
    venster.Refresh();
    QImage without = WidgetOf(*control)->grab().toImage();
    control->SetFocus();
    venster.Refresh();
    ASSERT_TRUE(WidgetOf(*control)->hasFocus());
    QImage with = WidgetOf(*control)->grab().toImage();
    EXPECT_NE(with, without);
  }
}

// The main window can be maximised and minimised; in the normal state the
// window system's changes of size reach the runtime (whose Resize may put
// the window back), maximised it is the window system's to size.
TEST_F(WindowView, TheMainWindowMaximisesAndTellsTheRuntimeItsSize) {
  QWidget* top = TopOf(venster);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_GT(top->maximumWidth(), top->width());
  top->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_EQ(venster.WindowState(), forms::vbMaximized);
  venster.Refresh();
  EXPECT_GT(top->width(), 625);
  top->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(venster.WindowState(), forms::vbNormal);
  venster.Refresh();
  EXPECT_EQ(top->size(), QSize(625, 433));

  top->resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(venster.Width(), (700 + 8) * 15);
  EXPECT_EQ(venster.Height(), (500 + 32) * 15);
}

TEST_F(WindowView, MovingTheWindowMovesItInTheRuntime) {
  QWidget* top = TopOf(venster);
  top->move(200, 120);
  QCoreApplication::processEvents();
  EXPECT_EQ(venster.Left(), 3000);
  EXPECT_EQ(venster.Top(), 1800);
  // Moved by the program, it goes where the runtime says.
  venster.Move(750, 1500, venster.Width(), venster.Height());
  venster.Refresh();
  EXPECT_EQ(top->pos(), QPoint(50, 100));
  QCoreApplication::processEvents();
  EXPECT_EQ(venster.Left(), 750);
}

}  // namespace
