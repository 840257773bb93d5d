#include "repair/Leesfout.h"

#include "platform/forms/MsgBox.h"

bool DoorgaanNaLeesfout() {
  return forms::MsgBox(
             "Leesfout administratierecord.\nOpslaan is een nu risico.\nGa niet door zonder backup van de "
             "Bestandenset !!\nDoorgaan ?",
             forms::vbYesNo + forms::vbExclamation) == forms::vbYes;
}
