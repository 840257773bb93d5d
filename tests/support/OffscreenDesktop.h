#pragma once
// The desktop backend in a test: windows drawn off screen (never on the
// developer's screen), the toolkit's application made once, and every
// window closed after each test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/forms/End.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtBackend.h"

namespace testsupport {

inline void StartOffscreenDesktop() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    std::string runtime = "/tmp/mv77-qt-runtime-" + std::to_string(::getuid());
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  qtui::EnsureApplication();
}

class DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartOffscreenDesktop(); }
  DesktopTest() { forms::SetBackend(&screen); }
  ~DesktopTest() override {
    forms::UnloadAll();
    forms::SetBackend(nullptr);
  }

  qtui::QtBackend screen{"Morivant"};
};

}  // namespace testsupport
