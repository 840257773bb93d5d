/*
 * Gives the shared exclusion dialog the index's form name and caption.
 */
#include "reports/descendants/GenIdxUitsluit.h"

GenIdxUitsluit::GenIdxUitsluit()
    : GenUitsluitDialoog("GenIdxUitsluit", "Index Genealogie / Parenteel Uitsluiten van takken") {}
