// The scenario runner of the tests: the program's entry point and the test
// windows' entry points. Built twice: headless only, and with the desktop
// backend (MV77_SCENARIO_QT) for --backend qt.
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "shell/Main.h"
#include "support/ExampleWindows.h"
#include "support/ProefInvoer.h"
#include "support/Stamboom.h"
#ifdef MV77_SCENARIO_QT
#include "scenario/QtUserInterface.h"
#endif

int main(int argc, char** argv) {
  scenario::RegisterEntryPoint("Main", &Main);
  scenario::RegisterEntryPoint("Voorbeeld", example::Start);
  scenario::RegisterEntryPoint("InvoerProef", proef::StartInvoer);
  scenario::RegisterEntryPoint("Stamboom", proef::StartStamboom);
#ifdef MV77_SCENARIO_QT
  scenario::RegisterQtUserInterface();
#endif
  return scenario::Main(argc, argv);
}
