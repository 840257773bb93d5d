#pragma once
// A person named beside a number, shown in the labels of a view: a partner
// of the relation and children views, or of a person's relation rows.
#include "browse/PersoonWeergave.h"
#include "platform/forms/Forms.h"

// The number (blank for 0) and the names, each empty name of a readable
// person shown as "<onbekend>".
void ToonGenoemde(const GenoemdePersoon& persoon, forms::CaptionedControl& nr, forms::Label& voornaam,
                  forms::Label& achternaam);
