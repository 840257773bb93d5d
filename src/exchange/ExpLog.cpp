#include "exchange/ExpLog.h"

#include <cstdio>

#include "platform/forms/Forms.h"
#include "platform/runtime/Clock.h"
#include "viewer/ToonBestand.h"

// Builds the fixed lines of the export and dump logs and reports write errors in message boxes.
// The Meld functions only show a message, so each caller decides what happens next.
std::string ExpStartRegel() {
  const rt::DateTime nu = rt::Now();
  char stempel[32];
  // Each field is zero-padded, so a four-digit year always gives a 14-digit stamp.
  std::snprintf(stempel, sizeof stempel, "%04d%02d%02d%02d%02d%02d", nu.year, nu.month, nu.day, nu.hour, nu.minute,
                nu.second);
  return std::string("Start export (") + stempel + ")";
}

std::string ExpOnvolledig(const std::string& reden) { return "Exporteren onvolledig: " + reden; }

std::string ExpRedenen(std::initializer_list<std::string> redenen) {
  std::string samen;
  for (const std::string& reden : redenen) {
    // Empty reasons are skipped, so {"", "x", ""} gives "x" with no stray "; ".
    if (reden.empty()) continue;
    if (!samen.empty()) samen += "; ";
    samen += reden;
  }
  return samen;
}

std::string ExpSlotregel(const std::string& onvolledig) {
  return onvolledig.empty() ? std::string(kExpVoltooid) : ExpOnvolledig(onvolledig);
}

void MeldExpFout(const files::Error& fout, const std::string& nietVerwijderd) {
  if (fout.number == files::kFileNotFound) {
    forms::MsgBox("Bestand niet gevonden" + nietVerwijderd, forms::vbExclamation);
  } else {
    forms::MsgBox("Schrijffout: " + fout.description + nietVerwijderd, forms::vbCritical);
  }
}

void MeldExpLogFout(const files::Error& fout, size_t uitvoer, const std::string& nietVerwijderd) {
  std::string melding = "Schrijffout: " + fout.description;
  // An uitvoer of 0 adds neither sentence.
  if (uitvoer == 1) melding += "\rHet exportbestand is wel aangemaakt.";
  if (uitvoer > 1) melding += "\rDe exportbestanden zijn wel aangemaakt.";
  forms::MsgBox(melding + nietVerwijderd, forms::vbCritical);
}

void ToonExpLog(const std::string& logPad) { ToonBestand(logPad, "Exporteren - Resultaat"); }
