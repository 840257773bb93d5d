#pragma once
// Finding a person: the paged person picker.
#include <cstdint>

// Shows the person picker unfiltered from record 2 and answers the chosen
// person's record number, or 0 when none was chosen. While the picker is
// open (F2 in its own go-to-number prompt) it answers 0 and changes nothing.
int32_t ZoekPersoon();
