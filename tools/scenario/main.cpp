// The scenario runner for the program's own entry points, which are
// registered here before the runner starts.
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
  scenario::RegisterEntryPoint("Main", &Main);
  return scenario::Main(argc, argv);
}
