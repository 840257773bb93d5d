/*
 * The child-order prompt: the shared position dialog bounded at 29.
 */
#include "browse/VolgnrKind.h"

// Terug precedes OK in the tab order, and the box sits 30 lower than its label (990 against 960).
VolgnrKind::VolgnrKind()
    : VolgNrDialoog("VolgnrKind", {"Volgnummer Kind",
                                   "Geef het nieuwe Volgnummer (1-29)",
                                   29,
                                   "Volgnummer moet tussen 1 en 29 liggen",
                                   {480, 420, 3135, 255},
                                   960,
                                   990,
                                   3660,
                                   false}) {}
