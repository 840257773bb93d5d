#pragma once
// The list of sets when more than one copy of the program shares a settings
// file: each writes the list as the file holds it at that moment, with its
// own additions and removals applied, so that no copy drops a set that
// another listed meanwhile, nor lists again one that another took off.
#include "base/Instellingen.h"

using SetRegelLijst = decltype(Instellingen::SetRegels);

// `bestand`: the list the file holds now. `basis`: the list it held when this
// program last read or wrote it. `eigen`: this program's list, which is
// `basis` with this program's own changes. While the file holds `basis`,
// the list is `eigen` itself. Otherwise an entry this program took off goes
// from the file's list (the last entry fills its place, as when a set is
// taken off), and an entry it added comes after the file's last entry,
// unless another program listed a set of that name meanwhile. An entry is
// known by the set's name (the part before the first comma, in upper case)
// and its description, both as the file holds them: a set of the name that
// another program listed anew, with another description, is not the one
// this program took off.
SetRegelLijst SetLijstSamenvoegen(const SetRegelLijst& bestand, const SetRegelLijst& basis, const SetRegelLijst& eigen);
