/*
 * Makes the prompt for a continuation record of the relation file from one fixed description.
 */
#include "repair/VraagRelVervolg.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"

namespace {

// Unlike the other prompts, its key filter uses the text-field mode.
const RecordVraag kRelVervolg{"VraagRelVervolg",
                              "Corrigeren van een vervolgrecord in het Relatiebestand",
                              "PersNrLabel",
                              "Rel Nr:",
                              "Geef het nummer van het vervolgrecord",
                              &Hoofdmodule::RelNr,
                              kRelatiebestand,
                              kVervolgRecord,
                              kTekstVeld};

}  // namespace

VraagRelVervolg::VraagRelVervolg() : VraagRecordNr(kRelVervolg) {}
