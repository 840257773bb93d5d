#pragma once
// An import that did not finish (a crash, a kill, a power cut, or a failure
// it could not undo itself) is taken out when its files are opened again:
// every note beside the open record files (ImportNotitie.h) is judged
// first, each with the other notes of its import (the central place
// file's with the set's it names, that set's files opened for it when it
// is another set); then each import whose notes all fit their files is
// taken out of them, the files cut back to their lengths before the import
// and their administration records written back, on the disk, and its
// notes removed. The user is told once.
#include <string>

namespace records {

// For the record files just opened (and locked) as set `set`. True when the
// set may be used: no note, the imports taken out, or notes that could not
// be used and the user chose to open the set as it is (nothing cut; those
// notes are removed, so that they never act later). False when the set
// must not be used: a note could not be read or acted on, or the user
// chose not to open the set as it is; nothing was changed then but what
// was taken out before a failure, the notes stay for the next opening, and
// the user was told.
bool HaalOnvoltooideImportUit(const std::string& set);

}  // namespace records
