/*
 * Makes the person-record prompt from one fixed description handed to the shared record-number
 * prompt.
 */
#include "repair/VraagPersRecord.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"

namespace {

// The caption is empty, so the one each caller sets survives loading; the answer goes to PersNr.
const RecordVraag kPersRecord{"VraagPersRecord",
                              "",
                              "PersNrLabel",
                              "Pers Nr:",
                              "Geef het nummer van het Persoonsrecord",
                              &Hoofdmodule::PersNr,
                              kPersoonsbestand,
                              kNormaalRecord,
                              kPersoonNrVeld};

}  // namespace

VraagPersRecord::VraagPersRecord() : VraagRecordNr(kPersRecord) {}
