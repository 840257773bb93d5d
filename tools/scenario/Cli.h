#pragma once
// The command line of a scenario runner: scenario [--keep] FILE. The program
// that calls it registers its entry points first.

namespace scenario {

int Main(int argc, char** argv);

}  // namespace scenario
