/*
 * Sets up the remark file check window from a fixed description and gives it remark rules without
 * any options. Because metOpties is false, the report header lists no options.
 */
#include "repair/ControleOpm.h"

#include "repair/OpmRegels.h"

namespace {

// The report is written as CTRL_OPM.TMP in the temporary directory, and each finding line starts
// with "Opmerking ".
const ControleVensterSoort kSoort{
    "ControleOpm",
    "Controleer Opmerkingenbestand",
    "Controleer verwijzingen vanuit het opmerkingenbestand",
    "OpmerkingenGedaan",
    "OpmerkingenLabel",
    "Aantal Opmerkingen gecontroleerd",
    {"Controle Opmerkingenbestand", "CTRL_OPM.TMP", "Er zijn geen opmerkingen in deze bestandenset aanwezig",
     "Opmerking ", false, records::Bestand::Opmerkingen}};

}  // namespace

ControleOpm::ControleOpm() : ControleVenster(kSoort) {}

// Empty because this window has no option boxes.
std::vector<ControleOptie> ControleOpm::Opties() const { return {}; }

std::unique_ptr<ControleRegels> ControleOpm::Regels() const { return std::make_unique<OpmRegels>(); }
