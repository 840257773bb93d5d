/*
 * Makes the remark-record prompt from one fixed description handed to the shared record-number
 * prompt.
 */
#include "repair/VraagOpmRecord.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"

namespace {

// Brings its own caption; the number lands in OpmNr and must name a normal record of the remark
// file.
const RecordVraag kOpmRecord{"VraagOpmRecord",
                             "Corrigeren van een normaal Opmerkingenrecord",
                             "OpmNrLabel",
                             "Opm Nr:",
                             "Geef het nummer van het Opmerkingenrecord",
                             &Hoofdmodule::OpmNr,
                             kOpmerkingenbestand,
                             kNormaalRecord,
                             kPersoonNrVeld};

}  // namespace

VraagOpmRecord::VraagOpmRecord() : VraagRecordNr(kOpmRecord) {}
