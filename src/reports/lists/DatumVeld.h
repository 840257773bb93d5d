#pragma once
// The date fields of the selection dialogs (a period "Van" .. "tot") and the
// period test behind them.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

// True when datum lies in the period van .. tot (ten-character date texts);
// an empty bound is open, an unknown date never lies in a given period, and
// a date with only its year known sorts before the first of January.
bool DatumSorteerTekst(const std::string& datum, const std::string& van, const std::string& tot);

// A field holding the empty mask is emptied when it gets the focus, so the
// user types from its first position.
void DatumVeldGotFocus(forms::TextBox& veld);
// The key filter in date mode. Answers false when the key cancels the
// dialog; Enter runs the leave check at once.
bool DatumVeldKeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift);
// Checks and normalises the date; a refused date keeps the focus.
void DatumVeldLostFocus(forms::TextBox& veld);

// True when the field holds a date (not empty, not the empty mask).
bool DatumGegeven(const std::string& tekst);

// Clicking the label beside a check box toggles the box.
void Wissel(forms::CheckBox& vak);
