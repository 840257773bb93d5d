#pragma once
// A data set on disk: a directory named after the set under the data
// directory, holding the four record files and the text directory. The
// names a set may have, the paths of its parts, and its record files opened
// on file numbers 1 to 4.
#include <array>
#include <cstdint>
#include <string>

#include "base/RecordSoorten.h"

// The two values of ActieveSetNaam that name no set.
inline constexpr const char* kGeenSetAanwezig = "<geen bestandenset aanwezig>";
inline constexpr const char* kGeenSetActief = "<geen bestandenset actief>";

bool IsPlaatshouder(const std::string& naam);
// A set is open when ActieveSetNaam names one.
bool SetIsOpen();

// What the status line shows before the set.
inline constexpr const char* kStatusTekst = "Actieve bestandenset: ";

// The four record files in their order (base/RecordSoorten.h), each with
// the writing of the administration record of a new, empty file (True when
// it was written).
struct RecordBestandSoort : RecordSoort {
  int16_t (*nieuwAdm)();
};
const std::array<RecordBestandSoort, 4>& RecordBestanden();

struct SetPaden {
  std::string naam;                      // NAME
  std::string map;                       // DataDir/NAME
  std::string tekst;                     // DataDir/NAME/TEKST
  std::string index;                     // DataDir/NAME/INDEX
  std::array<std::string, 4> bestanden;  // in the order of RecordBestanden()
};
SetPaden PadenVanSet(const std::string& naam);

// A set's name becomes a directory name directly under the data directory:
// it must not be empty, hold "/", "\", "..", ":" or control characters, or
// start with ".". The refusal is shown with the name.
bool GeldigeSetNaam(const std::string& naam);
void MeldOngeldigeSetNaam(const std::string& naam);

// The list of sets keeps a name in code page 437, while the set's directory
// is named as typed: a letter that code page 437 cannot hold comes back as
// another after the next start, and the set could no longer be found. The
// letters of the name that do not come back ("" when all do), and their
// refusal, shown with the name.
std::string TekensBuitenDos(const std::string& naam);
void MeldTekensBuitenDos(const std::string& naam, const std::string& tekens);

void SluitRecordBestanden();
// Whether all four record files are open: a failure that must keep the set
// from being written closes them (records/AllesOfNiets.h).
bool RecordBestandenOpen();

// Opens the set's four record files on their numbers, each closed first,
// each locked for this program before a byte of it is read, until they are
// closed (or the program ends, in any way): a file that another program has
// locked is refused with a message that names the set, so that no two
// programs write one set. A file that was missing is created with its
// administration record before anything reads it. An import that did not
// finish in the files is then taken out (records/OnvoltooideImport.h); a
// set in which that cannot be done is not opened. When asked, a set that
// has no place file of its own and cannot get one works on the central
// PLAATS.PLT of the data directory; a place file of its own that cannot be
// opened fails as the other three do.
// A failure is shown and leaves all four numbers closed, so that no file of
// another set stays open beside the new set's.
enum class Plaatsbestand { AlleenEigen, OfCentraal };
bool OpenRecordBestanden(const SetPaden& paden, Plaatsbestand plaats);

// The message of a set whose file at `pad` another program has open.
void MeldInGebruik(const std::string& set, const std::string& pad);
// Whether another program has one of the set's own record files open; the
// first one found is shown with MeldInGebruik. The set open in this program
// is not asked about: its files are locked by this program.
bool InGebruikElders(const SetPaden& paden);

// Makes a directory unless it exists as one; any other failure is shown as
// the directory message and answered false.
bool MaakMap(const std::string& pad);
