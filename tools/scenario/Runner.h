#pragma once
// Runs a scenario file: a fresh program directory (optionally seeded from a
// fixture folder beside the file), the entry point named by its "start"
// line, and its actions and expectations played by the scripted user, on
// the headless backend or on a registered desktop backend. The format is
// described in docs/scenarios.md.
#include <ostream>
#include <string>

namespace scenario {

struct Options {
  bool keepDirectory = false;        // leave the program directory for inspection
  std::string backend = "headless";  // how the user reaches the program (UserInterface.h)
};

// Writes every failing line with what was seen to out; answers 0 when every
// line held, 1 otherwise (also for a backend that is not registered).
int RunScenario(const std::string& path, std::ostream& out, const Options& options = {});

}  // namespace scenario
