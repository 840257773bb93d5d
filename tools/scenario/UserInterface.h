#pragma once
// How the scripted user reaches the program in a scenario run. The headless
// backend is always there ("headless"): its own steps, run straight through
// the runtime's dispatch. A desktop toolkit registers itself under a name
// (--backend NAME): its steps act with the toolkit's input events on the
// windows it shows, while the headless player still keeps the script.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/Steps.h"

namespace forms {
class Backend;
}
namespace headless {
class HeadlessBackend;
}

namespace scenario {

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // The backend installed for the run; player holds the queue of steps and
  // records what was shown.
  virtual forms::Backend& Backend(headless::HeadlessBackend& player);
  // The program's event loop once the entry point has returned, until the
  // player has taken every step.
  virtual void Run(headless::HeadlessBackend& player);

  virtual headless::Step Type(const std::string& control, const std::string& text);
  virtual headless::Step Key(int16_t keyCode, int16_t shift);
  virtual headless::Step Click(const std::string& control);
  virtual headless::Step DoubleClick(const std::string& control);
  virtual headless::Step Pick(const std::string& control, const std::string& item);
  virtual headless::Step Scroll(const std::string& control, int value);
  virtual headless::Step ChooseMenu(const std::string& menu);
  virtual headless::Step CloseBox();
};

using UserInterfaceMaker = std::function<std::unique_ptr<UserInterface>()>;

void RegisterUserInterface(const std::string& name, UserInterfaceMaker make);
// Null when no backend has that name.
std::unique_ptr<UserInterface> MakeUserInterface(const std::string& name);
std::vector<std::string> UserInterfaceNames();

}  // namespace scenario
