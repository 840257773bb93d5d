#pragma once
// The header line of the report option dialogs: the main person's
// number, first names, surname and life period.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

struct ProbandNamen {
  std::string voornaam;
  std::string achternaam;
};

// Fills the four labels from person nr (an empty name part shows
// "<onbekend>"; a person that cannot be read leaves both names empty) and
// answers the names shown.
ProbandNamen ToonPersoonKop(int16_t persoon, forms::Label& nr, forms::Label& voornaam, forms::Label& achternaam,
                            forms::Label& periode);
