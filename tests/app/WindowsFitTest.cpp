// Every window of the program as the desktop draws it, off screen, taken
// from the one list of every window (checked against the window classes in
// the sources): the caption of every label, button, check box, option
// button and frame must fit its control in the font the desktop gives it,
// measured with the toolkit's font metrics and the room its style leaves
// for the text, so that no caption is clipped; and every control must lie
// inside its window's client area, so that none is cut off at the edge.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/qt/WindowView.h"
#include "support/OffscreenDesktop.h"
#include "support/AlleVensters.h"
#include "support/ProefSetFixture.h"

namespace {

// A caption as shown: "&" marks the access key, "&&" is one "&".
QString shownText(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

QString lineOf(const QString& text) {
  QString line = text;
  line.replace("\r\n", "\n");
  return line;
}

// Why the caption of the widget does not fit ("" when it does).
std::string misfit(QWidget& widget) {
  QFontMetrics metrics(widget.font());
  QStyle* style = widget.style();
  auto tooNarrow = [&](const QString& text, int room, int height) -> std::string {
    int needed = 0;
    for (const QString& line : lineOf(text).split('\n')) needed = std::max(needed, metrics.horizontalAdvance(line));
    int lines = static_cast<int>(lineOf(text).split('\n').size());
    if (needed > room) return "needs " + std::to_string(needed) + " px, has " + std::to_string(room);
    if (metrics.height() * lines > height + 2) return "needs " + std::to_string(metrics.height() * lines) + " px high";
    return {};
  };
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return tooNarrow(shownText(button->text()), room.width(), room.height());
  }
  if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(check);
    QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    return tooNarrow(shownText(check->text()), room.width(), room.height());
  }
  if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    return tooNarrow(shownText(radio->text()), room.width(), room.height());
  }
  if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    int needed = metrics.horizontalAdvance(shownText(frame->title()));
    int room = frame->width() - label.left() - 2;
    return needed > room ? "needs " + std::to_string(needed) + " px, has " + std::to_string(room) : "";
  }
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    // Labels wrap their words: every word must fit the width, and all
    // lines the height.
    QRect room = label->contentsRect();
    QString text =
        lineOf(label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                   : label->text());
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
      if (metrics.horizontalAdvance(word) > room.width())
        return "the word \"" + word.toStdString() + "\" needs " + std::to_string(metrics.horizontalAdvance(word)) +
               " px, has " + std::to_string(room.width());
    }
    QRect wrapped = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
    if (wrapped.height() > room.height() + 2)
      return "needs " + std::to_string(wrapped.height()) + " px high, has " + std::to_string(room.height());
    return {};
  }
  return {};
}

// The window classes of the program's sources: the classes derived from
// forms::Form, directly or through others, that no class derives from.
std::set<std::string> windowClassesInTheSources() {
  namespace fs = std::filesystem;
  const char* tests = std::getenv("MV77_TEST_SOURCE");
  if (!tests) throw std::runtime_error("MV77_TEST_SOURCE is not set");
  std::map<std::string, std::vector<std::string>> bases;
  const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*((?:public|protected|private)[^{;]*)\{)");
  const std::regex base(R"((?:public|protected|private)\s+([\w:]+))");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(tests).parent_path() / "src")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
      std::string list = (*it)[2];
      for (std::sregex_iterator b(list.begin(), list.end(), base); b != end; ++b) bases[(*it)[1]].push_back((*b)[1]);
    }
  }
  std::function<bool(const std::string&)> isWindow = [&](const std::string& name) {
    if (name == "forms::Form") return true;
    auto found = bases.find(name);
    if (found == bases.end()) return false;
    for (const std::string& b : found->second) {
      if (isWindow(b)) return true;
    }
    return false;
  };
  std::set<std::string> windows, derivedFrom;
  for (const auto& [name, list] : bases) {
    if (!isWindow(name)) continue;
    windows.insert(name);
    derivedFrom.insert(list.begin(), list.end());
  }
  std::set<std::string> leaves;
  for (const std::string& name : windows) {
    if (!derivedFrom.count(name)) leaves.insert(name);
  }
  return leaves;
}

class NoInput : public qtui::InputSink {
 public:
  void Deliver(const std::function<void()>&) override {}
};

class WindowsFit : public testsupport::ProefSetTest {
 protected:
  static void SetUpTestSuite() { testsupport::StartOffscreenDesktop(); }

  // Every window loaded (not shown: its Activate stays out of it) and its
  // widgets made as the desktop makes them, for the check. The windows stay
  // loaded until the test ends, as some end the program when they close.
  void forEveryWindow(const std::function<void(forms::Form&, qtui::WindowView&)>& check) {
    for (const testsupport::Venster& venster : testsupport::AlleVensters()) {
      SCOPED_TRACE(venster.klasse);
      forms::Form& window = venster.laad();
      NoInput sink;
      qtui::WindowView view(window, false, sink);
      view.Sync();
      check(window, view);
    }
  }
};

TEST(WindowList, HoldsEveryWindowClassOfTheSources) {
  std::set<std::string> listed;
  for (const testsupport::Venster& venster : testsupport::AlleVensters()) listed.insert(venster.klasse);
  std::set<std::string> inSources = windowClassesInTheSources();
  EXPECT_GT(inSources.size(), 100u);
  EXPECT_EQ(listed, inSources);
}

TEST_F(WindowsFit, EveryCaptionOfEveryWindowFitsItsControl) {
  forEveryWindow([](forms::Form& window, qtui::WindowView& view) {
    for (forms::Control* control : window.Controls()) {
      auto* captioned = dynamic_cast<forms::CaptionedControl*>(control);
      if (!captioned || captioned->Caption().empty()) continue;
      qtui::ControlView* shown = view.ViewOf(*control);
      ASSERT_TRUE(shown);
      std::string why = misfit(*shown->Widget());
      EXPECT_EQ(why, "") << window.Name() << "." << control->FullName() << " \"" << captioned->Caption() << "\"";
    }
  });
}

// The client area is what the window's outer size leaves inside its frame
// (and below a menu bar); a control reaching past it is cut off.
TEST_F(WindowsFit, EveryControlLiesInsideItsWindowsClientArea) {
  forEveryWindow([](forms::Form& window, qtui::WindowView& view) {
    for (forms::Control* control : window.Controls()) {
      QWidget* widget = view.ViewOf(*control)->Widget();
      QWidget* client = widget;
      while (client->parentWidget() != view.Top()) client = client->parentWidget();
      QRect placed(widget->mapTo(client, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(client->rect().contains(placed))
          << window.Name() << "." << control->FullName() << " lies at " << placed.left() << "," << placed.top() << " "
          << placed.width() << "x" << placed.height() << " in a client area of " << client->width() << "x"
          << client->height();
    }
  });
}

}  // namespace
