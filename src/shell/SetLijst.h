#pragma once
// The list of data sets as the open and delete dialogs show it: the
// placeholder "<geen bestandenset aanwezig>" first, then one entry per
// listed set, its name or its name, a comma and its description.
#include <cstdint>
#include <string>

namespace forms {
class ComboBox;
}

// The position of the first entry from position 1 on whose part before its
// first comma is the name; an empty entry or the end of the list comes
// first, that position.
int16_t ZoekInPicklist(const forms::ComboBox& lijst, const std::string& naam);

// Fills the list from the settings, with what another copy of the program
// listed or took off meanwhile. With no set listed it holds the placeholder
// and one empty entry.
void VulSetLijst(forms::ComboBox& lijst);

// What both dialogs do when they load, after filling the list: the open set
// is checked against the list (when it is not listed no set counts as
// active any more), shown in the set field and in the main window's status
// line, and recorded as the active set in the settings when its name
// changed since `vorigeNaam`.
void ToonActieveSet(forms::ComboBox& lijst, const std::string& vorigeNaam);

// A set dialog left with Terug: when no set is active (the dialog's load
// may have found the open set unlisted), the main window's set items and
// the settings go off.
void MenusNaTerug();
