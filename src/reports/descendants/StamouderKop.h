#pragma once
// The header of the descendant report dialogs: the Stamouder's number,
// first names, surname and life period.
#include "platform/forms/Forms.h"
#include "reports/common/ProbandKop.h"

// Fills the four labels from StamouderNr and answers the names shown.
ProbandNamen ToonStamouderKop(forms::Label& nr, forms::Label& voornaam, forms::Label& achternaam,
                              forms::Label& periode);
