#pragma once
// A complete pedigree of the given number of generations, written into the
// open set: the person of kwartier number k is born, baptised or died,
// married and working, with places, so that every cell of an ancestor
// sheet is filled. Answers the proband.
#include <cstdint>

#include "support/Familie.h"

namespace testsupport {

int16_t VolleKwartierstaat(Familie& fam, int generaties);

}  // namespace testsupport
