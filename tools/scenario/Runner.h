#pragma once
// Runs a scenario file: a fresh program directory (optionally seeded from a
// fixture folder beside the file), the entry point named by its "start"
// line, and its actions and expectations played by the headless user. The
// format is described in docs/scenarios.md.
#include <ostream>
#include <string>

namespace scenario {

struct Options {
  bool keepDirectory = false;  // leave the program directory for inspection
};

// Writes every failing line with what was seen to out; answers 0 when every
// line held, 1 otherwise.
int RunScenario(const std::string& path, std::ostream& out, const Options& options = {});

}  // namespace scenario
