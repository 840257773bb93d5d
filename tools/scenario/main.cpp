// The scenario runner for the program's own entry points.
#include "scenario/Cli.h"

int main(int argc, char** argv) { return scenario::Main(argc, argv); }
