// The scenario runner for the program's own entry points, which are
// registered here before the runner starts.
#include "scenario/Cli.h"

int main(int argc, char** argv) { return scenario::Main(argc, argv); }
