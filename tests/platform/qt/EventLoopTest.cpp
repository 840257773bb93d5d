// The desktop's own event loops, with input posted as the window system
// delivers it: modal windows nest in the toolkit's modal loop, End unwinds
// every loop and leaves the program's loop with ProgramEnd, DoEvents lets
// Escape through during long work (also in a window shown by the handler of
// a modal window that closed), the close box asks the window's Unload
// (and leaves the window on the screen until the Unload lets it go),
// and typed characters arrive in code page 1252.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QAbstractButton>
#include <QMessageBox>
#include <thread>

#include "support/DesktopAccess.h"
#include "platform/forms/Forms.h"
#include "support/ExampleWindows.h"
#include "support/OffscreenDesktop.h"

namespace {

using desktoptest::Later;
using desktoptest::PostClick;
using desktoptest::PostKey;
using desktoptest::TopOf;
using desktoptest::WidgetOf;

class EventLoop : public testsupport::DesktopTest {};

TEST_F(EventLoop, ModalWindowsNestAndEndLeavesEveryLoop) {
  example::Start();
  std::string chosen;
  auto& view = forms::get<example::ToonVoorbeeld>();
  // What the view shows when Escape reaches it.
  view.BackButton.Click = [&view, &chosen, back = view.BackButton.Click] {
    chosen = view.Keuze.Caption();
    back();
  };
  // Kies opens the prompt modally; "12" and Enter confirm it; Escape on
  // the view closes it, which ends the program.
  Later([&] {
    PostClick(WidgetOf(view.KiesButton));
    Later([&] {
      auto& prompt = forms::get<example::VraagNummer>();
      EXPECT_TRUE(prompt.Visible());
      PostKey(prompt, Qt::Key_1, "1");
      PostKey(prompt, Qt::Key_2, "2");
      PostKey(prompt, Qt::Key_Return, "\r");
      // Escape typed ahead waits until Kies has gone on after the prompt.
      PostKey(prompt, Qt::Key_Escape, "\x1b");
    });
  });
  EXPECT_THROW(screen.Run(), forms::ProgramEnd);
  EXPECT_EQ(chosen, "Persoon 12");
  EXPECT_EQ(example::SV().PersNr, 12);
  EXPECT_FALSE(forms::isLoaded<example::ToonVoorbeeld>());
}

// What the long work did; it outlives the window.
struct Werkstand {
  bool stopped = false;
  bool working = false;
  int rounds = 0;
  bool hourglassShown = false;
};
Werkstand stand;

// Long work that looks at the user's input now and then, as the report
// writers do, with the hourglass up meanwhile.
class Werk : public forms::Form {
 public:
  forms::CommandButton Start{*this, "Start", {120, 120, 1200, 375}, "&Start"};
  forms::CommandButton Stop{*this, "Stop", {1440, 120, 1200, 375}, "Sto&p", {.Cancel = true}};

  Werk() : Form("Werk") {
    stand = {};
    Start.Click = [] {
      stand.working = true;
      forms::SetMousePointer(forms::vbHourglass);
      for (stand.rounds = 0; stand.rounds < 500 && !stand.stopped; ++stand.rounds) {
        forms::DoEvents();
        QCursor* cursor = QApplication::overrideCursor();
        stand.hourglassShown = cursor && cursor->shape() == Qt::WaitCursor;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      forms::SetMousePointer(forms::vbDefault);
      stand.working = false;
    };
    Stop.Click = [] { stand.stopped = true; };
  }

 protected:
  void Form_Load() override { forms::Place(*this, forms::Placement::Small); }
  // Closing asks first; the answer No keeps the window.
  void Form_Unload(int16_t& Cancel) override {
    if (forms::MsgBox("Stoppen?", forms::vbYesNo + forms::vbQuestion) == forms::vbNo) Cancel = 1;
  }
};

TEST_F(EventLoop, EscapeDuringLongWorkIsHandledByDoEvents) {
  Werk& werk = forms::get<Werk>();
  werk.Show();
  // Closed once the work is over.
  std::function<void()> closeWhenDone = [&] {
    if (stand.working || !stand.stopped) return Later(closeWhenDone);
    forms::Unload(werk);
  };
  Later([&] {
    PostClick(WidgetOf(werk.Start));
    Later([&] {
      PostKey(werk, Qt::Key_Escape, "\x1b");
      Later(closeWhenDone);
    });
  });
  screen.ClickNextMessage(forms::vbYes);
  screen.Run();
  EXPECT_TRUE(stand.stopped);
  EXPECT_LT(stand.rounds, 500);
  EXPECT_TRUE(stand.hourglassShown);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EventLoop, TheCloseBoxAsksTheWindowsUnload) {
  Werk& werk = forms::get<Werk>();
  werk.Show();
  bool keptAfterNo = false;
  Later([&] {
    QCoreApplication::postEvent(TopOf(werk), new QCloseEvent);
    // While the question is up, the window below takes no keys; then Nee.
    Later([&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(box);
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
      QCoreApplication::sendEvent(desktoptest::ViewOf(werk).FocusTarget(), &escape);
      desktoptest::Click(box->buttons().at(1));
      Later([&] {
        keptAfterNo = forms::isLoaded<Werk>() && werk.Visible();
        screen.ClickNextMessage(forms::vbYes);
        QCoreApplication::postEvent(TopOf(werk), new QCloseEvent);
      });
    });
  });
  screen.Run();
  EXPECT_TRUE(keptAfterNo);
  EXPECT_FALSE(stand.stopped);
  EXPECT_FALSE(forms::isLoaded<Werk>());
}

// A window that asks before it closes and opens the example's prompt
// modally; it counts the questions.
int vragen = 0;
class Vrager : public forms::Form {
 public:
  forms::CommandButton Kies{*this, "Kies", {120, 120, 1200, 375}, "&Kies"};

  Vrager() : Form("Vrager") {
    vragen = 0;
    Kies.Click = [] { forms::get<example::VraagNummer>().Show(forms::vbModal); };
  }

 protected:
  void Form_Unload(int16_t& Cancel) override {
    ++vragen;
    if (forms::MsgBox("Sluiten?", forms::vbYesNo + forms::vbQuestion) == forms::vbNo) Cancel = 1;
  }
};

// The close box pressed just as a modal window above closes waits, as other
// input does, until the code that showed that window has gone on; a window
// whose Unload then refuses stays on the screen.
TEST_F(EventLoop, TheCloseBoxPressedAsAModalWindowClosesLeavesARefusingWindowOnTheScreen) {
  Vrager& vrager = forms::get<Vrager>();
  vrager.Show();
  bool kept = false;
  std::function<void()> afterQuestion = [&] {
    if (vragen == 0) return Later(afterQuestion);
    kept = vrager.Visible() && TopOf(vrager)->isVisible();
    screen.ClickNextMessage(forms::vbYes);
    QCoreApplication::postEvent(TopOf(vrager), new QCloseEvent);
  };
  std::function<void()> whenPrompted = [&] {
    if (!forms::isLoaded<example::VraagNummer>()) return Later(whenPrompted);
    // Terug closes the prompt, and the close box of the window below comes
    // in the same round of events (close() goes the toolkit's way of the
    // window system's close box).
    PostClick(WidgetOf(forms::get<example::VraagNummer>().BackButton));
    QMetaObject::invokeMethod(TopOf(vrager), &QWidget::close, Qt::QueuedConnection);
    Later(afterQuestion);
  };
  Later([&] {
    PostClick(WidgetOf(vrager.Kies));
    Later(whenPrompted);
  });
  screen.ClickNextMessage(forms::vbNo);
  screen.Run();
  EXPECT_TRUE(kept);
  EXPECT_EQ(vragen, 2);
  EXPECT_FALSE(forms::isLoaded<Vrager>());
}

// A window that shows a modal window from its Activate and then closes
// itself, as the viewing of a text file does; it counts its activations.
int activations = 0;
class Opener : public forms::Form {
 public:
  Opener() : Form("Opener") { activations = 0; }

 protected:
  void Form_Activate() override {
    if (++activations > 1) return;
    forms::get<example::VraagNummer>().Show(forms::vbModal);
    forms::Unload(*this);
  }
};

TEST_F(EventLoop, AWindowBelowAClosedModalOneIsNotActivatedBeforeItsShowingHasReturned) {
  example::Start();
  Later([] { PostKey(forms::get<example::VraagNummer>(), Qt::Key_Escape, "\x1b"); });
  forms::get<Opener>().Show(forms::vbModal);
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(forms::isLoaded<Opener>());
  EXPECT_EQ(forms::ActiveWindow(), &forms::get<example::ToonVoorbeeld>());
}

// Long work in the Activate of a window that the handler of a closed modal
// window shows, as a report chain goes on from its start dialog to its
// build: Escape stops it.
struct Voortgangstand {
  bool gestopt = false;
  int rondes = 0;
};
Voortgangstand voortgang;

class Voortgang : public forms::Form {
 public:
  forms::CommandButton Terug{*this, "Terug", {120, 120, 1200, 375}, "&Terug", {.Cancel = true}};

  Voortgang() : Form("Voortgang") {
    voortgang = {};
    Terug.Click = [] { voortgang.gestopt = true; };
  }

 protected:
  void Form_Activate() override {
    for (; voortgang.rondes < 2000 && !voortgang.gestopt; ++voortgang.rondes) {
      forms::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    forms::Unload(*this);
  }
};

class Keten : public forms::Form {
 public:
  forms::CommandButton OK{*this, "OK", {120, 120, 1200, 375}, "&OK"};

  Keten() : Form("Keten") {
    OK.Click = [this] {
      Hide();
      forms::get<Voortgang>().Show(forms::vbModal);
      forms::Unload(*this);
    };
  }
};

TEST_F(EventLoop, AWindowShownAfterItsModalWindowClosedTakesKeysAtOnce) {
  Keten& keten = forms::get<Keten>();
  std::function<void()> escapeWhenShown = [&] {
    if (!forms::isLoaded<Voortgang>() || !forms::get<Voortgang>().Visible()) return Later(escapeWhenShown);
    PostKey(forms::get<Voortgang>(), Qt::Key_Escape, "\x1b");
  };
  Later([&] {
    PostClick(WidgetOf(keten.OK));
    Later(escapeWhenShown);
  });
  keten.Show(forms::vbModal);
  EXPECT_TRUE(voortgang.gestopt);
  EXPECT_LT(voortgang.rondes, 2000);
  EXPECT_FALSE(forms::isLoaded<Keten>());
}

class Invoer : public forms::Form {
 public:
  forms::TextBox Veld{*this, "Veld", {120, 120, 3000, 285}};
  Invoer() : Form("Invoer") {}
};

TEST_F(EventLoop, TypedCharactersArriveInCodePage1252) {
  Invoer& invoer = forms::get<Invoer>();
  invoer.Show();
  std::string typed;
  Later([&] {
    PostKey(invoer, Qt::Key_Eacute, QString::fromUtf8("é"));
    PostKey(invoer, Qt::Key_unknown, QString::fromUtf8("ł"));  // not in code page 1252
    auto* composed = new QInputMethodEvent;
    composed->setCommitString(QString::fromUtf8("€ü"));
    QCoreApplication::postEvent(desktoptest::ViewOf(invoer).FocusTarget(), composed);
    Later([&] {
      typed = invoer.Veld.Text();
      forms::Unload(invoer);
    });
  });
  screen.Run();
  EXPECT_EQ(typed, "\xE9?\x80\xFC");
}

}  // namespace
