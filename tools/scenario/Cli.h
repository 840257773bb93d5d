#pragma once
// The command line of a scenario runner: scenario [--keep] [--backend NAME]
// FILE. The program that calls it registers its entry points (and any
// desktop backend) first.

namespace scenario {

int Main(int argc, char** argv);

}  // namespace scenario
