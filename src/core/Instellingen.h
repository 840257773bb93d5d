#pragma once
// The settings of MORIVANT.INI as the program holds them while it runs.
#include <string>

struct Instellingen {};
