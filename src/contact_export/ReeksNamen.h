#pragma once
// Surnames that write alternatives: "Jansen/Janssen" and "Jans(s)en" become
// one series per spelling.
#include "contact_export/Reekstabel.h"

// Splits a surname at ",", "/" and "\" into one series per part. Series
// whose surname comes out empty are dropped: the service files no series
// without a name.
void SplitsReeksNamen(Reekstabel& tabel);

// Resolves a bracketed optional part into the name without it and the name
// with it ("Jans(s)en": "Jansen" and "Janssen"); a series whose brackets do
// not pair is removed after a message. Empty surnames are dropped as above.
void ControleerHaakjes(Reekstabel& tabel);
