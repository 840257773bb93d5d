// Escape while the ahnentafel is built, on the desktop with input posted as
// the window system delivers it: the question "Opbouw Afbreken ?" comes at
// once, over the progress window, and Nee (its letter N) goes on to the
// report in the viewer. The picture of the question over the progress
// window is written with the windows' (tests/window-images/ of the build
// directory).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/Forms.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/WindowView.h"
#include "platform/runtime/Number.h"
#include "reports/ahnentafel/KwstBereken.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstTxtParam.h"
#include "reports/ahnentafel/KwstTxtPrs.h"
#include "shell/MenuWindow.h"
#include "support/DesktopAccess.h"
#include "support/OffscreenDesktop.h"
#include "support/Stamboom.h"
#include "support/TempDir.h"
#include "viewer/ToonTekst.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

QWidget* topOf(const forms::Form& form) {
  qtui::WindowView* view = qtui::Desktop::Current().ViewOf(form);
  return view ? view->Top() : nullptr;
}

bool active(const forms::Form* form) { return form && forms::ActiveWindow() == form && topOf(*form); }

template <class Window>
Window* activeWindow() {
  auto* window = dynamic_cast<Window*>(forms::ActiveWindow());
  return window && topOf(*window) ? window : nullptr;
}

class OpbouwAfbreken : public testsupport::DesktopTest {
 protected:
  OpbouwAfbreken() {
    fs::copy(fs::path(std::getenv("MV77_TEST_SOURCE")) / "scenarios/reports/fixture/stamboom", program.path(),
             fs::copy_options::recursive);
    fs::create_directories(images);
  }

  // Runs the action once the condition holds, looking each time the program
  // handles its events; a run that never gets there ends the program.
  void when(std::function<bool()> ready, std::function<void()> action) {
    QTimer::singleShot(0, qApp, [this, ready, action] {
      if (ready()) return action();
      if (Clock::now() > deadline) {
        ADD_FAILURE() << "the program never got there";
        return qtui::Desktop::Current().Deliver([] { forms::End(); });
      }
      when(ready, action);
    });
  }

  testsupport::TempDir program;
  fs::path images = fs::current_path() / "window-images";
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
};

TEST_F(OpbouwAfbreken, EscapeDuringTheBuildAsksAtOnceAndNoGoesOnToTheReport) {
  proef::StartStamboom();
  MenuWindow& main = forms::get<MenuWindow>();
  std::string countAtEscape, countAtQuestion, question, viewer;
  QString title;
  when([&] { return active(&main); }, [&] { desktoptest::PostKey(main, Qt::Key_K, "", Qt::ControlModifier); });
  when([] { return activeWindow<KwstTxtPrs>(); },
       [&] {
         desktoptest::PostKey(*activeWindow<KwstTxtPrs>(), Qt::Key_2, "2");
         desktoptest::PostKey(*activeWindow<KwstTxtPrs>(), Qt::Key_Return, "\r");
       });
  when([] { return activeWindow<KwstTxtParam>(); },
       [&] { desktoptest::PostClick(desktoptest::WidgetOf(activeWindow<KwstTxtParam>()->OKButton)); });
  when([] { return activeWindow<KwstBereken>(); },
       [&] {
         KwstBereken& bouw = *activeWindow<KwstBereken>();
         countAtEscape = bouw.Kwartieren.Text();
         desktoptest::PostKey(bouw, Qt::Key_Escape, "\x1b");
       });
  when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
       [&] {
         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
         question = box->text().toStdString();
         title = box->windowTitle();
         KwstBereken* bouw = activeWindow<KwstBereken>();
         if (bouw) countAtQuestion = bouw->Kwartieren.Text();
         // The question over the progress window, as the user sees them.
         QWidget* below = bouw ? topOf(*bouw) : nullptr;
         QImage picture = below ? below->grab().toImage() : QImage(box->size(), QImage::Format_RGB32);
         QPainter painter(&picture);
         QPoint at = below ? box->geometry().topLeft() - below->geometry().topLeft() : QPoint();
         painter.drawPixmap(at, box->grab());
         // The frame the window system draws around the box.
         painter.setPen(Qt::darkGray);
         painter.drawRect(QRect(at, box->size()).adjusted(-1, -1, 0, 0));
         painter.end();
         picture.save(QString::fromStdString((images / "OpbouwAfbreken.png").string()), "PNG");
         // Nee by its letter, as users answer.
         QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n"));
         QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_N, Qt::NoModifier, "n"));
       });
  when([] { return activeWindow<ToonTekst>(); },
       [&] {
         viewer = activeWindow<ToonTekst>()->Caption();
         desktoptest::PostKey(*activeWindow<ToonTekst>(), Qt::Key_Escape, "\x1b");
         when([&] { return active(&main); }, [&] { qtui::Desktop::Current().Deliver([] { forms::End(); }); });
       });
  EXPECT_THROW(screen.Run(), forms::ProgramEnd);

  EXPECT_EQ(question, "Opbouw Afbreken ?");
  EXPECT_EQ(title, "Morivant");
  // At once: the build went on by a step at most before it asked.
  ASSERT_FALSE(countAtQuestion.empty()) << "the question did not come during the build";
  EXPECT_LE(rt::Val(countAtQuestion) - rt::Val(countAtEscape), 2);
  EXPECT_EQ(viewer, "Kwartierstaat in Tekstvorm");
}

}  // namespace
