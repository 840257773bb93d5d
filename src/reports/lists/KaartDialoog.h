#pragma once
// The OK action that the person-card and relation-card dialogs share.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

// Writes a card for every number of the range in the two boxes into the
// temporary file and shows it; unloads the dialog afterwards. A reversed
// range is refused and keeps the dialog open; a failed open sets bijFout
// (the shared PersNr or RelNr) to -1.
void MaakKaarten(forms::Form& dialoog, forms::TextBox& vanBox, forms::TextBox& totBox, int16_t laatste,
                 const std::string& bestand, const std::string& titel, void (*schrijf)(int16_t), int16_t& bijFout);
