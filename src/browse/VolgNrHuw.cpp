/*
 * The relation-order prompt: the shared position dialog, bounded at 5, with its own texts and
 * placing.
 */
#include "browse/VolgNrHuw.h"

// OK comes first in the tab order here, and the label and the box share the top 1020.
VolgNrHuw::VolgNrHuw()
    : VolgNrDialoog("VolgNrHuw", {"Volgnummer Relatie",
                                  "Geef het nieuwe Volgnummer (1-5)",
                                  5,
                                  "Volgnummer moet tussen 1 en 5 liggen",
                                  {480, 480, 2445, 195},
                                  1020,
                                  1020,
                                  3720,
                                  true}) {}
