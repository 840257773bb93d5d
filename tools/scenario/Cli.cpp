/*
 * Parses the scenario runner's command line into Options and one scenario path. It checks the
 * backend name against the registered user interfaces, prints the usage on any error, and
 * otherwise runs the scenario, printing "ok" when it returns 0.
 */
#include "scenario/Cli.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "scenario/Runner.h"
#include "scenario/UserInterface.h"

namespace scenario {

int Main(int argc, char** argv) {
  Options options;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--keep") {
      options.keepDirectory = true;
    } else if (argument == "--backend" && i + 1 < argc) {
      options.backend = argv[++i];
    } else if (path.empty() && !argument.empty() && argument[0] != '-') {
      path = argument;
    } else {
      path.clear();
      break;
    }
  }
  std::vector<std::string> backends = UserInterfaceNames();
  bool known = std::find(backends.begin(), backends.end(), options.backend) != backends.end();
  // Without --backend, the default in Options must itself be a registered name, or the usage is
  // printed.
  if (path.empty() || !known) {
    std::string names;
    for (const std::string& name : backends) names += (names.empty() ? "" : "|") + name;
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "scenario") << " [--keep] [--backend " << names << "] FILE.scn\n";
    return 2;
  }
  int result = RunScenario(path, std::cout, options);
  if (result == 0) std::cout << path << ": ok\n";
  return result;
}

}  // namespace scenario
