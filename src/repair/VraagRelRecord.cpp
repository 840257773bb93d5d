/*
 * Makes the relation-record prompt from one fixed description handed to the shared record-number
 * prompt.
 */
#include "repair/VraagRelRecord.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"

namespace {

// The caption is empty, so the caller's caption stays; the answer goes to RelNr.
const RecordVraag kRelRecord{"VraagRelRecord",
                             "",
                             "RelNrLabel",
                             "Rel Nr:",
                             "Geef het nummer van het Relatierecord",
                             &Hoofdmodule::RelNr,
                             kRelatiebestand,
                             kNormaalRecord,
                             kPersoonNrVeld};

}  // namespace

VraagRelRecord::VraagRelRecord() : VraagRecordNr(kRelRecord) {}
