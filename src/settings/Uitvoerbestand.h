#pragma once
// The one check for every file the user names to be written: a saved copy of
// a report, an export, a dump, a log. The program's own files are never
// replaced through such a name:
// - the record files of every set: any .PRS, .RLT, .OPM or .PLT file under
//   the data directory, the central PLAATS.PLT included;
// - the settings file MORIVANT.INI, its backup MV77_INI.BAK and the lock
//   MV77_INI.LCK its rewrites take turns by;
// - the files a caller adds, such as the file being shown or a run's own log.
// A name is compared after "..", letter case and links are resolved, so
// another spelling of a refused file, or a link to one, is refused as well.
//
// Use: once the user has chosen the name, and before anything is created or
// opened for writing:
//
//   if (!UitvoerToegestaan(doel, {HM().TekstFile})) return;
#include <string>
#include <vector>

// False, after the exclamation message (48) that names the file (its last
// part, as chosen) and says why, when the file at pad must not be written;
// true when it may be.
bool UitvoerToegestaan(const std::string& pad, const std::vector<std::string>& ookGeweigerd = {});

// The same judgement without a message: whether pad is one of the files
// above or of ookGeweigerd.
bool IsEigenBestand(const std::string& pad, const std::vector<std::string>& ookGeweigerd = {});
