// The scenario runner of the tests: the program's scenario runner with the
// test windows' entry points registered as well.
#include "scenario/Cli.h"
#include "scenario/EntryPoints.h"
#include "support/ExampleWindows.h"
#include "support/ProefInvoer.h"

int main(int argc, char** argv) {
  scenario::RegisterEntryPoint("Voorbeeld", example::Start);
  scenario::RegisterEntryPoint("InvoerProef", proef::StartInvoer);
  return scenario::Main(argc, argv);
}
