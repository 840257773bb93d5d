/*
 * Fills the shared record-count repair window for the relation file with its form name, caption,
 * label texts and counter.
 */
#include "repair/CorrRelAdm.h"

#include "repair/AdminTeller.h"

namespace {

const CorrAdmSoort kRel{
    "CorrRelAdm",
    "Corrigeer Adminstratierecord Relatiebestand",
    "aantal_rel_label",
    {"Aantal relatierecords volgens adm. record:", "Gevonden aantal relatierecords:", "Nieuw aantal relatierecords:"},
    &RelatieTeller,
    false};

}  // namespace

CorrRelAdm::CorrRelAdm() : CorrAdm(kRel) {}
