#pragma once
// What the windows that rewrite the references of one record share: the key
// path and the leave check of their record-number boxes, the last slot that
// holds either a record number or a continuation reference, and the "+"/"-"
// boxes of the remark categories.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/forms/Forms.h"

// The key filter over the box's text; the text is put back unless the key
// cancels. Answers the filter's action.
int16_t VerwijsToets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t modus);

// The key path of a person or relation number box: the key that cancels
// runs terug; true when Enter confirmed a box that holds text (its leave
// check is then due), and nul, the shared number the box points at, is then
// cleared.
bool NummerBevestigd(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t& nul,
                     const std::function<void()>& terug);

// ControleerRecordNr, and a number it passes must fit a record field too: it
// looks at five characters only, while a function-key text can put more
// digits into a box.
bool RecordNrPast(const std::string& tekst, int16_t soort, int16_t vervolg);

// The leave check of a record-number box: its text (cut to five characters
// when knip) trimmed and put back; an empty box passes, any other must pass
// RecordNrPast. A refusal keeps the focus in the box.
bool NummerVakGeldig(forms::TextBox& vak, int16_t soort, int16_t vervolg, bool knip = true);

// A box whose number is stored without a check must still fit 16 bits; a
// refusal says the record does not exist and keeps the focus in the box.
bool Past16Bit(forms::TextBox& vak);

// The last slot of a record: a positive value is a record number, a negative
// one minus the number of a continuation record; at most one box is filled.
void ToonLaatsteSlot(int16_t waarde, forms::TextBox& slot, forms::TextBox& vervolg);
// The value to store, as text: the slot when it is filled, else minus the
// continuation record ("0" when both are empty).
std::string LaatsteSlotTekst(const forms::TextBox& slot, const forms::TextBox& vervolg);

// The first names and surname of person nr ("<onbekend>" for an empty
// name); both empty for no person or one that cannot be read.
void ToonNamen(int16_t nr, forms::Label& voornaam, forms::Label& achternaam);

// Category box i shows "+" when the mask has bit bits[i], else "-".
void ToonRubrieken(forms::ControlArray<forms::TextBox>& vakken, std::span<const int> bits, int masker);
// The bits of the boxes that do not hold exactly "-".
int RubriekMasker(const forms::ControlArray<forms::TextBox>& vakken, std::span<const int> bits);
// Categories marked without a first remark line are worth a warning, once;
// the record is written all the same.
void WaarschuwZonderEersteOpm(const forms::TextBox& eersteOpm, const forms::ControlArray<forms::TextBox>& vakken);
