#pragma once
// The toolkit's application, which must exist before the desktop backend
// and live as long as it.
#include <memory>
#include <string>

class QApplication;

namespace qtui {

class Application {
 public:
  // argc and argv as main() got them; they must outlive the application.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The directory of the running executable, as a text of the program's
  // character set.
  static std::string ExecutableDir();

 private:
  std::unique_ptr<QApplication> app_;
};

// For programs without a command line of their own for the toolkit (tests,
// the scenario runner): makes the application on first use; it lives until
// the process ends. On the off-screen platform, which such programs draw on,
// its notices of what it does not support (raising a window, size hints)
// are left out of the output.
void EnsureApplication();

}  // namespace qtui
