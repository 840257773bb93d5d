#include "exchange/ExpLog.h"

#include <cstdio>

#include "platform/forms/Forms.h"
#include "platform/runtime/Clock.h"
#include "viewer/ToonBestand.h"

std::string ExpStartRegel() {
  const rt::DateTime nu = rt::Now();
  char stempel[32];
  std::snprintf(stempel, sizeof stempel, "%04d%02d%02d%02d%02d%02d", nu.year, nu.month, nu.day, nu.hour, nu.minute,
                nu.second);
  return std::string("Start export (") + stempel + ")";
}

std::string ExpOnvolledig(const std::string& reden) { return "Exporteren onvolledig: " + reden; }

void MeldExpFout(const files::Error& fout) {
  if (fout.number == files::kFileNotFound) {
    forms::MsgBox("Bestand niet gevonden", forms::vbExclamation);
  } else {
    forms::MsgBox("Schrijffout: " + fout.description, forms::vbCritical);
  }
}

void ToonExpLog(const std::string& logPad) { ToonBestand(logPad, "Exporteren - Resultaat"); }
