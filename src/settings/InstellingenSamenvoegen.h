#pragma once
// The settings when more than one copy of the program shares a settings
// file: each rewrite writes, of every setting, this program's own value
// where it changed the value since it last read or wrote the file, and the
// value the file holds by then everywhere else, so that no copy undoes
// what another saved meanwhile. Where both changed one value, the copy
// that writes last decides. The list of sets is merged by its entries
// (SetLijstSamenvoegen.h); the set this program has open is its own.
#include "base/Instellingen.h"

// `bestand`: the settings the file holds now. `basis`: those it held when
// this program last read or wrote it. Both as a reading of the file gives
// them (ini::UitTekst). `getoond`: what dialogs of this program stored as
// they showed the values in `basis` (GetoondeInstellingen). `eigen`: this
// program's settings, which become the merged ones: a value another copy
// changed and this program did not is taken in. A value of this program's
// that the file would give back as the one in `basis` (a character that
// code page 437 lacks, a number below its floor), or as one a dialog
// stored as it showed that value, is no change of its own.
void InstellingenSamenvoegen(const Instellingen& bestand, const Instellingen& basis,
                             const GetoondeInstellingen& getoond, Instellingen& eigen);

// A dialog has handed its fields to IniZet: `voor` holds the settings as
// they were when it showed them, `getoond` what it stored of its fields as
// they showed them, `opgeslagen` what it stored now. Each value stored as
// the dialog showed it, for a value that stood for the file's value in
// `basis`, is noted in `alsGetoond` as no change of this program's own.
void NoteerGetoond(const Instellingen& voor, const Instellingen& getoond, const Instellingen& opgeslagen,
                   const Instellingen& basis, GetoondeInstellingen& alsGetoond);
