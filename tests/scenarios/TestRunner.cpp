// The scenario runner of the tests: the program's scenario runner with the
// test windows' entry points registered as well. Built twice: headless
// only, and with the desktop backend (MV77_SCENARIO_QT) for --backend qt.
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "support/ExampleWindows.h"
#ifdef MV77_SCENARIO_QT
#include "scenario/QtUserInterface.h"
#endif

int main(int argc, char** argv) {
  scenario::RegisterEntryPoint("Voorbeeld", example::Start);
#ifdef MV77_SCENARIO_QT
  scenario::RegisterQtUserInterface();
#endif
  return scenario::Main(argc, argv);
}
