// The scenario runner for the program's own entry points, which are
// registered here before the runner starts; it plays scenarios headless or
// on the desktop (--backend qt).
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "scenario/QtUserInterface.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
  scenario::RegisterEntryPoint("Main", &Main);
  scenario::RegisterQtUserInterface();
  return scenario::Main(argc, argv);
}
