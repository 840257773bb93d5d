// The program's main window, text viewer and a settings dialog as the
// desktop draws them, off screen, written as PNG files into the build tree
// (tests/window-images/ of the build directory) so that they can be looked
// at. Each picture is the area inside the window's frame: the twips give
// the outer size (9500 x 6975 and 9500 x 6675 twips are 633 x 465 and
// 633 x 445 pixels), less the frame the windows were laid out with (the
// main window's, or the dialog frame of every other); the buttons along the
// bottom of a full-size window are whole inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QImage>

#include "base/Hoofdmodule.h"
#include "settings/dialogs/IniGebruiker.h"
#include "platform/forms/Forms.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/WindowImage.h"
#include "platform/qt/WindowView.h"
#include "shell/Main.h"
#include "shell/MenuWindow.h"
#include "shell/NieuweSet.h"
#include "support/OffscreenDesktop.h"
#include "support/TempDir.h"
#include "viewer/ToonTekst.h"

namespace {

namespace fs = std::filesystem;

class WindowImages : public testsupport::DesktopTest {
 protected:
  WindowImages() {
    fs::create_directories(images);
    // The first start offers to create the settings file.
    screen.ClickNextMessage(forms::vbOK);
    Main();
  }

  qtui::ImageSize save(const forms::Form& form) {
    return qtui::SaveWindowImage(form, (images / (form.Name() + ".png")).string());
  }

  testsupport::TempDir program;
  fs::path images = fs::current_path() / "window-images";
};

constexpr int frameWidth(const qtui::ClassicFrame& frame) { return 2 * frame.border; }
constexpr int frameHeight(const qtui::ClassicFrame& frame) { return frame.titleBar + 2 * frame.border; }

// The main window's status line lies grey along the bottom edge, across
// the whole width.
TEST_F(WindowImages, TheMainWindowIsDrawnAtItsSizeWithTheGreyStatusLineAtTheBottom) {
  MenuWindow& main = forms::get<MenuWindow>();
  ASSERT_TRUE(main.Visible());
  qtui::ImageSize size = save(main);
  EXPECT_EQ(size.width, 633 - frameWidth(qtui::kMainWindowFrame));
  EXPECT_EQ(size.height, 465 - frameHeight(qtui::kMainWindowFrame));
  QImage image((images / "MenuWindow.png").string().c_str());
  const QColor grey(192, 192, 192);
  for (int x : {size.width / 2, size.width * 3 / 4, size.width - 12}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(image.pixelColor(x, size.height - 4), grey);
  }
  // Nothing else than the status line between its text and the edge.
  QWidget* top = qtui::Desktop::Current().ViewOf(main)->Top();
  QWidget* status = qtui::Desktop::Current().ViewOf(main)->ViewOf(main.Statusbalk)->Widget();
  int bottom = status->mapTo(top, QPoint(0, status->height())).y();
  EXPECT_LE(size.height - bottom, 1);
  EXPECT_GE(size.height - bottom, 0);
}

TEST_F(WindowImages, TheTextViewerIsDrawnAtItsSize) {
  std::string text;
  for (int line = 1; line <= 80; ++line) text += "Regel " + std::to_string(line) + " van het rapport\r\n";
  program.write("RAPPORT.TXT", text);
  HM().TekstFile = program / "RAPPORT.TXT";
  ToonTekst& viewer = forms::get<ToonTekst>();
  viewer.SetCaption("Rapport");
  viewer.Show();
  qtui::ImageSize size = save(viewer);
  EXPECT_EQ(size.width, 633 - frameWidth(qtui::kDialogFrame));
  EXPECT_EQ(size.height, 445 - frameHeight(qtui::kDialogFrame));
}

// The buttons along the bottom of a full-size window are drawn whole: their
// lower border lies inside the picture, above a strip of the window's
// background.
TEST_F(WindowImages, AFullSizeWindowShowsItsBottomButtonsWhole) {
  NieuweSet& dialog = forms::get<NieuweSet>();
  dialog.Show();
  qtui::ImageSize size = save(dialog);
  QImage image((images / "NieuweSet.png").string().c_str());
  QWidget* top = qtui::Desktop::Current().ViewOf(dialog)->Top();
  QWidget* button = qtui::Desktop::Current().ViewOf(dialog)->ViewOf(dialog.OKButton)->Widget();
  QRect placed(button->mapTo(top, QPoint(0, 0)), button->size());
  ASSERT_LT(placed.bottom(), size.height - 1);
  const QColor background = image.pixelColor(placed.center().x(), size.height - 1);
  int border = 0;
  for (int x = placed.left() + 4; x <= placed.right() - 4; ++x) {
    if (image.pixelColor(x, placed.bottom()) != background) ++border;
  }
  EXPECT_EQ(border, placed.width() - 8);
}

TEST_F(WindowImages, ASettingsDialogIsDrawnAtItsSize) {
  IniGebruiker& dialog = forms::get<IniGebruiker>();
  dialog.Show();
  qtui::ImageSize size = save(dialog);
  EXPECT_EQ(size.width, 633 - frameWidth(qtui::kDialogFrame));
  EXPECT_EQ(size.height, 445 - frameHeight(qtui::kDialogFrame));
}

}  // namespace
