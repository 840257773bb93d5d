#include "scenario/Cli.h"

#include <iostream>
#include <string>

#include "scenario/Runner.h"

namespace scenario {

int Main(int argc, char** argv) {
  Options options;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--keep") {
      options.keepDirectory = true;
    } else if (path.empty() && !argument.empty() && argument[0] != '-') {
      path = argument;
    } else {
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "scenario") << " [--keep] FILE.scn\n";
    return 2;
  }
  int result = RunScenario(path, std::cout, options);
  if (result == 0) std::cout << path << ": ok\n";
  return result;
}

}  // namespace scenario
