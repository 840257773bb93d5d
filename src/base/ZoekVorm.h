#pragma once
// What a search compares with the names, places and remark lines of the
// record files. A typed text holds characters that code page 437 stores
// otherwise (a curly apostrophe as "'", "ã" as "~a"), and the stored bytes
// read back as other characters again (the tilde as the small tilde), so a
// search takes the typed text as it would read once stored, the form the
// record classes give the data in.
#include <string>
#include <string_view>

// The typed text as it reads back once stored, trimmed as every search
// trims what was typed (a no-break space at an end is stored as a blank).
// Made once for a whole search, never for each record.
std::string ZoekVorm(std::string_view getypt);
