#pragma once
// The ahnentafel as text or HTML: the proband and the ancestors of the
// Kwartiertabel generation by generation, each under a heading, each person
// a numbered paragraph, each couple's marriage, the remarks and optionally
// the brothers and sisters.
#include <string>

#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"

// Writes the report into the file at pad (replacing it). The text writer's
// state is restored and the file closed on every way out.
SchrijfUitkomst SchrijfKwartierstaat(const std::string& pad, Voortgang& voortgang);
