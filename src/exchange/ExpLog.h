#pragma once
// What the export and dump logs share: their first and last line, the
// message that reports a failed run, and the showing of the log.
#include <string>

#include "platform/files/Error.h"

// "Start export (" with the date as yyyymmdd and the time as hhmmss, ")".
std::string ExpStartRegel();

inline constexpr const char* kExpVoltooid = "Exporteren voltooid";
// Before the cause of a fault that ended the writing of the records.
inline const std::string kExpAfgebroken = "Exporteren afgebroken: ";

// What a run that could not read all it was to export says in place of
// kExpVoltooid: "Exporteren onvolledig: " and why.
std::string ExpOnvolledig(const std::string& reden);

// "Bestand niet gevonden" for a missing file, else "Schrijffout: " with the
// error's description.
void MeldExpFout(const files::Error& fout);

// Shows the log in the text viewer with the caption "Exporteren - Resultaat",
// modally.
void ToonExpLog(const std::string& logPad);
