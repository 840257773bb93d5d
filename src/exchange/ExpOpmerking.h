#pragma once
// The remark lines of one field of one record, as the GEDCOM and the ASCII
// export take them: line 1, 2, ... of the owner's remark of that category
// (HTML-only remarks included) up to the first empty line, or up to a broken
// chain, which is logged instead of exported. The owner's remarks come from
// one OpmEigenaar for all its fields, so that its chain is read once.
#include <cstdint>
#include <functional>
#include <string>

#include "records/OpmEigenaar.h"

// Hands each line with its number to `regel`, which answers false to stop
// (a write failed). Answers the text of a broken chain (beginning with
// ">> "), or the empty text.
std::string VoorElkeOpmRegel(OpmEigenaar& eigenaar, int16_t rubriek,
                             const std::function<bool(int16_t, const std::string&)>& regel);

// The log line of a broken chain: what names the field, the chain's text and
// the owner's first remark record.
std::string OpmKettingBreuk(const std::string& wie, const std::string& tekst, int16_t eerste);
