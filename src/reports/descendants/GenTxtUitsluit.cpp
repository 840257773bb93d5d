/*
 * Gives the shared exclusion dialog its form name and the options caption.
 */
#include "reports/descendants/GenTxtUitsluit.h"

GenTxtUitsluit::GenTxtUitsluit() : GenUitsluitDialoog("GenTxtUitsluit", "Genealogie / Parenteel Uitvoeropties") {}
