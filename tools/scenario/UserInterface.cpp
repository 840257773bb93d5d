/*
 * Keeps a registry from names to UserInterface factories, seeded with "headless", and gives the
 * base UserInterface its behavior: every step builder forwards to the matching headless step
 * function, and the headless player serves as both the installed backend and the event loop. A
 * desktop toolkit subclasses UserInterface, overrides what it acts on itself, and registers a
 * factory under its name before the runner looks one up.
 */
#include "scenario/UserInterface.h"

#include <map>

#include "platform/headless/HeadlessBackend.h"

namespace scenario {

namespace {

// A function-local static, so registrations from main work whatever the order of static
// initialisation; registering an existing name, headless included, replaces its maker.
std::map<std::string, UserInterfaceMaker>& makers() {
  static std::map<std::string, UserInterfaceMaker> registered{
      {"headless", [] { return std::make_unique<UserInterface>(); }}};
  return registered;
}

}  // namespace

forms::Backend& UserInterface::Backend(headless::HeadlessBackend& player) { return player; }
void UserInterface::Run(headless::HeadlessBackend& player) { player.Run(); }

headless::Step UserInterface::Type(const std::string& control, const std::string& text) {
  return headless::Type(control, text);
}
headless::Step UserInterface::Key(int16_t keyCode, int16_t shift) { return headless::Key(keyCode, shift); }
headless::Step UserInterface::Click(const std::string& control) { return headless::Click(control); }
headless::Step UserInterface::DoubleClick(const std::string& control) { return headless::DoubleClick(control); }
headless::Step UserInterface::Pick(const std::string& control, const std::string& item) {
  return headless::Pick(control, item);
}
headless::Step UserInterface::Scroll(const std::string& control, int value) { return headless::Scroll(control, value); }
headless::Step UserInterface::ChooseMenu(const std::string& menu) { return headless::ChooseMenu(menu); }
headless::Step UserInterface::CloseBox() { return headless::CloseBox(); }

void RegisterUserInterface(const std::string& name, UserInterfaceMaker make) { makers()[name] = std::move(make); }

std::unique_ptr<UserInterface> MakeUserInterface(const std::string& name) {
  auto found = makers().find(name);
  // The maker is called only on a match; a maker that returns null also yields null.
  return found == makers().end() ? nullptr : found->second();
}

std::vector<std::string> UserInterfaceNames() {
  std::vector<std::string> names;
  // Names come out in the map's sorted order.
  for (const auto& [name, make] : makers()) names.push_back(name);
  return names;
}

}  // namespace scenario
