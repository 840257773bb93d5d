/*
 * The add-child prompt: a title and a prompt text for PersoonNrDialoog.
 */
#include "browse/KindErbij.h"

KindErbij::KindErbij() : PersoonNrDialoog("KindErbij", {"Toevoegen Kind", "Geef het Persoonsnummer van het Kind"}) {}
