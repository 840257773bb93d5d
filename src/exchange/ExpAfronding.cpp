/*
 * RondExpAf ends a run whose outputs were written beside their targets: it either places them,
 * when no output failed and the log stayed good, or removes them, and only a placed run gets the
 * log's closing lines. It then picks one message in a fixed order: placement failure, write or log
 * failure, failed closing lines, missing parts, files left behind, success. Only the success
 * branch returns true. Every other branch shows the log when this run opened it, and otherwise
 * removes an older log. BreekExpAf always drops the staged outputs, logs the cause and shows the
 * log.
 */
#include "exchange/ExpAfronding.h"

#include "exchange/ExpBestand.h"
#include "exchange/ExpLog.h"
#include "exchange/ExpVerslag.h"
#include "platform/forms/Forms.h"
#include "platform/files/StagedFiles.h"
#include "settings/OudLog.h"
#include "settings/UitvoerPlaatsing.h"

bool RondExpAf(const ExpAfronding& run) {
  ExpVerslag& log = run.log;
  std::string nietNeergezet;
  std::string nietVerwijderd;
  // A log that went wrong blocks placement just as a failed output does, so outputs are never put
  // in place without a complete log.
  const bool geschreven = run.mislukt == nullptr && log.Goed();
  if (geschreven) {
    nietNeergezet = ExpZetNeer(run.doelen, nietVerwijderd);
  } else {
    nietVerwijderd = NietVerwijderd(files::RemoveStaged(run.doelen));
  }
  // What earlier steps of the run could not remove comes before what this step left, so the
  // message names them in the order they happened.
  nietVerwijderd = run.nietVerwijderd + nietVerwijderd;
  const bool neergezet = geschreven && nietNeergezet.empty();
  const std::string onvolledig = ExpRedenen({run.onvolledig, log.Onvolledig()});
  if (neergezet) {
    run.slotregels();
    log.Regel(ExpSlotregel(onvolledig));
  }
  // Taken before the log is closed, because the branch at the end depends on whether this run
  // opened it.
  const bool logGeopend = log.IsOpen();
  log.Sluit();
  forms::SetMousePointer(forms::vbDefault);

  // This text is only non-empty when the outputs were written but could not take their names, so
  // it already states the failure.
  if (!nietNeergezet.empty()) {
    forms::MsgBox(nietNeergezet + nietVerwijderd, forms::vbCritical);
  } else if (!neergezet) {
    MeldExpFout(run.mislukt != nullptr ? run.mislukt->Fout() : log.Fout(), nietVerwijderd);
  } else if (!log.Goed()) {
    // Only the log's closing lines are missing.
    MeldExpLogFout(log.Fout(), run.doelen.size(), nietVerwijderd);
  } else if (!onvolledig.empty()) {
    forms::MsgBox(ExpOnvolledig(onvolledig) + "\r" + run.totalen() + nietVerwijderd, forms::vbCritical);
  } else if (!nietVerwijderd.empty()) {
    forms::MsgBox(kExpVoltooid + nietVerwijderd, forms::vbCritical);
  } else {
    forms::MsgBox(kExpVoltooid, forms::vbInformation);
    return true;
  }
  // The log as far as this run wrote it; before it was opened there is
  // nothing of this run to show, and an older log must not pass for it.
  if (logGeopend) {
    ToonExpLog(run.logPad);
  } else {
    VerwijderOudLog(run.logPad, log.Fout());
  }
  return false;
}

void BreekExpAf(const std::vector<std::string>& doelen, ExpVerslag& log, const std::string& logPad,
                const std::string& oorzaak) {
  const std::string nietVerwijderd = NietVerwijderd(files::RemoveStaged(doelen));
  log.Regel(kExpAfgebroken + oorzaak);
  log.Sluit();
  forms::SetMousePointer(forms::vbDefault);
  forms::MsgBox(kExpAfgebroken + oorzaak + nietVerwijderd, forms::vbCritical);
  ToonExpLog(logPad);
}
