/*
 * The remove-child prompt: a title and a prompt text for PersoonNrDialoog.
 */
#include "browse/KindEraf.h"

KindEraf::KindEraf() : PersoonNrDialoog("KindEraf", {"Verwijderen Kind", "Geef het Persoonsnummer van het Kind"}) {}
