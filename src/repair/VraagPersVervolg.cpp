/*
 * Makes the prompt for a continuation record of the person file from one fixed description.
 */
#include "repair/VraagPersVervolg.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"

namespace {

// Shares PersNr with the normal person prompt; only the record kind checked and the texts differ.
const RecordVraag kPersVervolg{"VraagPersVervolg",
                               "Corrigeren van een vervolgrecord in het Persoonsbestand",
                               "PersNrLabel",
                               "Pers Nr:",
                               "Geef het nummer van het vervolgrecord",
                               &Hoofdmodule::PersNr,
                               kPersoonsbestand,
                               kVervolgRecord,
                               kPersoonNrVeld};

}  // namespace

VraagPersVervolg::VraagPersVervolg() : VraagRecordNr(kPersVervolg) {}
