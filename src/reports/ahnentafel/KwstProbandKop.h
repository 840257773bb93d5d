#pragma once
// The header line of the ahnentafel's option dialogs: the proband's number,
// first names, surname and life period.
#include "platform/forms/Forms.h"
#include "reports/common/ProbandKop.h"

// Fills the four labels from ProbandNr and answers the names shown.
ProbandNamen ToonProbandKop(forms::Label& nr, forms::Label& voornaam, forms::Label& achternaam, forms::Label& periode);
