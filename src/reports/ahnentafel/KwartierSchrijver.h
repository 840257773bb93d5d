#pragma once
// The ahnentafel as text or HTML: the proband and the ancestors of the
// Kwartiertabel generation by generation, each under a heading, each person
// a numbered paragraph, each couple's marriage, the remarks and optionally
// the brothers and sisters.
#include <string>

#include "reports/common/Voortgang.h"

enum class SchrijfUitkomst {
  Klaar,       // the report was written completely
  Afgebroken,  // the user stopped it
  Fout,        // a file or record error, reported; PersNr is -1
};

// Writes the report into the file at pad (replacing it). The text writer's
// state is restored and the file closed on every way out.
SchrijfUitkomst SchrijfKwartierstaat(const std::string& pad, Voortgang& voortgang);
