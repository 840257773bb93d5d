#pragma once
// Every window of the program, each with the state it needs to load over
// the small data set (ProefSetTest): the one list that tests of every
// window take their windows from. A test checks it against the window
// classes in the sources, so that a new window cannot be left out.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Form.h"

namespace testsupport {

struct Venster {
  std::string klasse;  // the class's name in the sources
  // Sets the shared state the window reads in its Load, then loads it (the
  // default instance, not shown).
  std::function<forms::Form&()> laad;
};

const std::vector<Venster>& AlleVensters();

}  // namespace testsupport
