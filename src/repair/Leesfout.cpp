/*
 * Two helpers for unreadable records: a warning question, and the text that lists their numbers.
 */
#include "repair/Leesfout.h"

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"

bool DoorgaanNaLeesfout() {
  return forms::MsgBox(
             "Leesfout administratierecord.\nOpslaan is een nu risico.\nGa niet door zonder backup van de "
             "Bestandenset !!\nDoorgaan ?",
             forms::vbYesNo + forms::vbExclamation) == forms::vbYes;
}

std::string RecordLijst(const std::vector<int16_t>& nummers) {
  std::string lijst;
  // Example: {3, 7, 12} gives " 3, 7, 12".
  for (size_t i = 0; i < nummers.size(); ++i) lijst += (i == 0 ? " " : ", ") + rt::CStr(nummers[i]);
  return lijst;
}
