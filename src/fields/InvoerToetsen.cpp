/*
 * Filters a key pressed in an entry field. VerwerkToets first settles Escape, Return, the
 * separator and the ignored keys, then turns keypad digits into plain digits. A key pressed with a
 * modifier goes to FunctieToetsTekst, and a plain key goes to ZonderModifier for F2, F9 and F10.
 */
#include "fields/InvoerToetsen.h"

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "fields/PersoonKiezer.h"
#include "platform/forms/Keys.h"
#include "platform/runtime/Number.h"
#include "settings/IniClass.h"

void FunctieToetsTekst(int16_t KeyCode, std::string& Tekst) {
  if (KeyCode >= forms::vbKeyF1 && KeyCode <= forms::vbKeyF8) {
    // For example, F3 gives TekstF(3).
    Tekst = IniClass().TekstF(static_cast<int16_t>(KeyCode - forms::vbKeyF1 + 1));
  }
}

namespace {

void ZonderModifier(int16_t& KeyCode, std::string& Tekst, int16_t& Actie, int16_t Modus) {
  switch (KeyCode) {
    case forms::vbKeyF2:
      if (Modus == kPersoonNrVeld) {
        int16_t& PersNr = HM().PersNr;
        // PersNr is written even when the picker answers 0, and in that case Tekst stays as it
        // was.
        PersNr = static_cast<int16_t>(KiesPersoon());
        if (PersNr > 0) Tekst = rt::CStr(PersNr);
      }
      break;
    case forms::vbKeyF9: Tekst = Modus == kDatumVeld ? LegeDatum() : ""; break;
    case forms::vbKeyF10:
      // F10 is handed back as Escape, so the handler treats it exactly like Escape.
      KeyCode = forms::vbKeyEscape;
      Actie = kActieAnnuleren;
      break;
    default: break;
  }
}

}  // namespace

void VerwerkToets(int16_t& KeyCode, std::string& Tekst, int16_t& Actie, int16_t Shift, int16_t Modus) {
  Actie = kActieGeen;
  switch (KeyCode) {
    case forms::vbKeyEscape: Actie = kActieAnnuleren; return;
    case forms::vbKeyNumlock:
    case forms::vbKeyInsert:
    case forms::vbKeyEnd: Actie = kActieNegeren; return;
    case forms::vbKeySeparator:
      // The keypad separator is handed back as Return.
      KeyCode = forms::vbKeyReturn;
      Actie = kActieBevestigen;
      return;
    case forms::vbKeyReturn: Actie = kActieBevestigen; return;
    default: break;
  }
  // For example, keypad 7 becomes the key code of '7'.
  if (KeyCode >= forms::vbKeyNumpad0 && KeyCode <= forms::vbKeyNumpad0 + 9) {
    KeyCode = static_cast<int16_t>(KeyCode - forms::vbKeyNumpad0 + forms::vbKey0);
  }
  if (Shift != 0) {
    std::string functieTekst;
    FunctieToetsTekst(KeyCode, functieTekst);
    // With a modifier, any key other than F1..F8 leaves Tekst as it was, and F2, F9 and F10 do
    // nothing.
    if (!functieTekst.empty()) Tekst = functieTekst;
    return;
  }
  ZonderModifier(KeyCode, Tekst, Actie, Modus);
}
