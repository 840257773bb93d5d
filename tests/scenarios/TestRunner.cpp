// The scenario runner of the tests: the program's entry point and the test
// windows' entry points.
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "shell/Main.h"
#include "support/ExampleWindows.h"
#include "support/ProefInvoer.h"

int main(int argc, char** argv) {
  scenario::RegisterEntryPoint("Main", &Main);
  scenario::RegisterEntryPoint("Voorbeeld", example::Start);
  scenario::RegisterEntryPoint("InvoerProef", proef::StartInvoer);
  return scenario::Main(argc, argv);
}
