#pragma once
// Turning the gathered series into the series that are sent: coupled to the
// service's places, merged across small gaps, selected by the limits of the
// TRX settings, surname prefixes moved behind the name, and sorted.
#include <cstdint>
#include <string>
#include <vector>

#include "contact_export/Reekstabel.h"

// Which own place went to which service place (-1: not exported), in the
// order the places were first met; the log lists the skipped ones.
struct PlaatsKoppeling {
  int16_t eigenNr;
  int16_t index;
  std::string eigenNaam;  // as it was read for the coupling, for the log
};

// Couples every series to a service place, asking ControleerTRXPlaats once
// per own place; the user's stop stops the table.
void KoppelTRXPlaatsen(Reekstabel& tabel, std::vector<PlaatsKoppeling>& cache);
// Sorts, then merges neighbouring series of one surname and place whose
// years lie at most TRX/MaxGat apart.
void VoegReeksenSamen(Reekstabel& tabel);
// Keeps the series up to TRX/MaxJaartal (their last year cut there) with at
// least TRX/AantalPersonen persons over at least TRX/MinJaren years.
void SelecteerReeksen(Reekstabel& tabel);
// Moves surname prefixes behind the name ("Berg, van der").
void NormaliseerReeksNamen(Reekstabel& tabel);
// The order of the series file: surname (case ignored), country (the
// Netherlands last), place, province, first and last year.
void SorteerReeksen(Reekstabel& tabel);
