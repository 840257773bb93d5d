#pragma once
// How the saves of the person and relation edit windows link a person named
// in a row of three boxes (number, first names, surname): a parent or a
// partner, by name when the number box is empty, else by number.
#include "browse/PersoonWeergave.h"
#include "platform/forms/Forms.h"

// The boxes of a stored link: the number (blank for 0) and the names as
// stored, empty ones included, so that the save compares them with the
// person behind the number.
void VulVakken(const GenoemdePersoon& persoon, forms::TextBox& nr, forms::TextBox& voornaam,
               forms::TextBox& achternaam);

enum class NaamKoppeling { Niemand, Gevonden, Geweigerd };

// With an empty number box: the person of the trimmed names and the sex
// ("M", "V", or "*" for either) is looked up; when found, the number box
// gets the number and the name boxes the names as the search left them.
// Otherwise the number box is emptied: empty names mean nobody, other names
// are refused with the focus in the first-name box. A filled number box is
// left to NamenBijNummer (Niemand).
NaamKoppeling KoppelOpNaam(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam,
                           const char* geslacht);

// With a filled number box, the names (trimmed) must be those of the person
// behind the number; otherwise the message melding (exclamation) and the
// focus in the first-name box. True for an empty number box.
bool NamenBijNummer(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam, const char* melding);
