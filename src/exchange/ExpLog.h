#pragma once
// What the export and dump logs share: their first and last line, the
// message that reports a failed run, and the showing of the log.
#include <cstddef>
#include <initializer_list>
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
// The reasons a run is not whole, those that are not empty, joined by "; ";
// empty when there are none.
std::string ExpRedenen(std::initializer_list<std::string> redenen);
// The last line of a log: kExpVoltooid, or ExpOnvolledig when there is a
// reason.
std::string ExpSlotregel(const std::string& onvolledig);

// "Bestand niet gevonden" for a missing file, else "Schrijffout: " with the
// error's description; then nietVerwijderd, the lines that name what the
// run could not remove.
void MeldExpFout(const files::Error& fout, const std::string& nietVerwijderd);
// The same for a log whose closing lines could not be written after the
// outputs (how many) were put in place, saying that they were.
void MeldExpLogFout(const files::Error& fout, size_t uitvoer, const std::string& nietVerwijderd);

// Shows the log in the text viewer with the caption "Exporteren - Resultaat",
// modally.
void ToonExpLog(const std::string& logPad);
