/*
 * Builds the Stamouder start dialog on ProbandDialoog and copies the chosen PersNr into the
 * report's StamouderNr.
 */
#include "reports/descendants/GenStamouderPrs.h"

#include <utility>

#include "base/Hoofdmodule.h"
#include "reports/descendants/GenParameters.h"

GenStamouderPrs::GenStamouderPrs(std::string naam, bool achterNmOpEnter)
    : ProbandDialoog(std::move(naam), achterNmOpEnter, "Stamouder") {}

void GenStamouderPrs::ZetStamouder() { GP().StamouderNr = HM().PersNr; }
