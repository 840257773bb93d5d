#pragma once
// An import that did not finish (a crash, a kill, a power cut, or a failure
// it could not undo itself) is taken out when its files are opened again:
// each note beside the open record files (ImportNotitie.h) is acted on, the
// files cut back to their lengths before the import and their
// administration records written back, on the disk, and then the note is
// removed. The user is told once.
#include <string>

namespace records {

// For the record files just opened (and locked) as set `set`. True when the
// set may be used: no note, the imports taken out, or a note that could not
// be used and the user chose to open the set as it is (the note is then
// removed, so that it never acts later). False when the set must not be
// used: a note could not be acted on, or the user chose not to open the set
// as it is; the note stays for the next opening, and the user was told.
bool HaalOnvoltooideImportUit(const std::string& set);

}  // namespace records
