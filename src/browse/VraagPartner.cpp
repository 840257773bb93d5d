/*
 * The partner prompt: the shared person-number dialog with its own texts.
 */
#include "browse/VraagPartner.h"

VraagPartner::VraagPartner()
    : PersoonNrDialoog("VraagPartner", {"Invoer Partner", "Geef het Persoonsnummer van de Partner", true}) {}
