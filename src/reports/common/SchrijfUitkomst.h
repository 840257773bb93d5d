#pragma once
// How a report writer ended.

enum class SchrijfUitkomst {
  Klaar,       // the report was written completely
  Afgebroken,  // the user stopped it
  Fout,        // a file or record error, reported; PersNr is -1
};
