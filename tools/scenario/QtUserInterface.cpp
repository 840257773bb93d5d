/*
 * Provides the "qt" user interface for the scenario runner. Steps come from the qtui step helpers.
 * The backend handed to the program wraps the headless player and one Qt screen, made in the
 * constructor after a Qt application is ensured. Backend must be called before Run, because Run
 * plays through the wrapper that Backend keeps.
 */
#include "scenario/QtUserInterface.h"

#include "platform/qt/Application.h"
#include "platform/qt/PlayedBackend.h"
#include "platform/qt/Player.h"
#include "platform/qt/QtBackend.h"
#include "scenario/UserInterface.h"
#include "shell/ProgrammaNaam.h"

namespace scenario {

namespace {

class QtUserInterface : public UserInterface {
 public:
  QtUserInterface() {
    qtui::EnsureApplication();
    screen_ = std::make_unique<qtui::QtBackend>(kProgrammaNaam);
  }

  forms::Backend& Backend(headless::HeadlessBackend& player) override {
    // Each call builds a new wrapper over the same screen and replaces the one kept before.
    played_ = std::make_unique<qtui::PlayedBackend>(player, *screen_);
    return *played_;
  }
  // The player argument goes unused here; it already went into the wrapper made by Backend.
  void Run(headless::HeadlessBackend&) override { played_->Run(); }

  headless::Step Type(const std::string& control, const std::string& text) override {
    return qtui::steps::Type(control, text);
  }
  headless::Step Key(int16_t keyCode, int16_t shift) override { return qtui::steps::Key(keyCode, shift); }
  headless::Step Click(const std::string& control) override { return qtui::steps::Click(control); }
  headless::Step DoubleClick(const std::string& control) override { return qtui::steps::DoubleClick(control); }
  headless::Step Pick(const std::string& control, const std::string& item) override {
    return qtui::steps::Pick(control, item);
  }
  headless::Step Scroll(const std::string& control, int value) override { return qtui::steps::Scroll(control, value); }
  headless::Step ChooseMenu(const std::string& menu) override { return qtui::steps::ChooseMenu(menu); }
  headless::Step CloseBox() override { return qtui::steps::CloseBox(); }

 private:
  std::unique_ptr<qtui::QtBackend> screen_;
  std::unique_ptr<qtui::PlayedBackend> played_;
};

}  // namespace

void RegisterQtUserInterface() {
  // Each request for "qt" makes a fresh instance with its own screen.
  RegisterUserInterface("qt", [] { return std::make_unique<QtUserInterface>(); });
}

}  // namespace scenario
