// The program's main window and text viewer as the desktop draws them, off
// screen, written as PNG files into the build tree (tests/window-images/ of
// the build directory) so that they can be looked at. Each picture has the
// window's size in pixels as its twips say: 9500 x 6975 and 9500 x 6675
// twips are 633 x 465 and 633 x 445 pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Hoofdmodule.h"
#include "platform/forms/Forms.h"
#include "platform/qt/WindowImage.h"
#include "shell/Main.h"
#include "shell/MenuWindow.h"
#include "shell/ToonTekst.h"
#include "support/OffscreenDesktop.h"
#include "support/TempDir.h"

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

TEST_F(WindowImages, TheMainWindowIsDrawnAtItsSize) {
  MenuWindow& main = forms::get<MenuWindow>();
  ASSERT_TRUE(main.Visible());
  qtui::ImageSize size = save(main);
  EXPECT_EQ(size.width, 633);
  EXPECT_EQ(size.height, 465);
  EXPECT_EQ(size.width * 15, main.Width() - main.Width() % 15);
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
  EXPECT_EQ(size.width, 633);
  EXPECT_EQ(size.height, 445);
}

}  // namespace
