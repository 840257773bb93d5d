/*
 * Fills the shared record-count repair window for the person file with its form name, caption,
 * label texts and counter, and leaves the final flag off.
 */
#include "repair/CorrPrsAdm.h"

#include "repair/AdminTeller.h"

namespace {

const CorrAdmSoort kPrs{"CorrPrsAdm",
                        "Corrigeer Adminstratierecord Persoonsbestand",
                        "aantal_prs_label",
                        {"Aantal persoonsrecords volgens adm. record:", "Gevonden aantal persoonsrecords:",
                         "Nieuw aantal persoonsrecords:"},
                        &PersoonTeller,
                        false};

}  // namespace

CorrPrsAdm::CorrPrsAdm() : CorrAdm(kPrs) {}
