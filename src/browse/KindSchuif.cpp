/*
 * The move-child prompt: a title, a prompt and two further PersoonNrDialoog flags.
 */
#include "browse/KindSchuif.h"

KindSchuif::KindSchuif()
    : PersoonNrDialoog("KindSchuif",
                       {"Volgnummer Kind Wijzigen", "Geef het Persoonsnummer van het Kind", false, true}) {}
