/*
 * Fills the shared record-count repair window for the place file with its form name, caption,
 * label texts and counter.
 */
#include "repair/CorrPltsAdm.h"

#include "repair/AdminTeller.h"

namespace {

const CorrAdmSoort kPlts{
    "CorrPltsAdm",
    "Corrigeer Adminstratierecord Plaatsbestand",
    "aantal_plts_label",
    {"Aantal plaatsrecords volgens adm. record:", "Gevonden aantal plaatsrecords:", "Nieuw aantal plaatsrecords:"},
    &PlaatsTeller,
    true};

}  // namespace

CorrPltsAdm::CorrPltsAdm() : CorrAdm(kPlts) {}
