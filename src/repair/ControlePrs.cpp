/*
 * Wires up the person file check window: a fixed description of its titles and report file, five
 * checkbox options, and person rules built from those boxes. The same boxes feed both the option
 * lines of the report header and the PrsOpties given to the rules, so the header shows exactly
 * what was checked.
 */
#include "repair/ControlePrs.h"

#include "repair/PrsRegels.h"

namespace {

const ControleVensterSoort kSoort{"ControlePrs",
                                  "Controleer Persoonsbestand",
                                  "Kies de extra opties voor controle van het Persoonsbestand",
                                  "PersonenGedaan",
                                  "PersonenLabel",
                                  "Aantal Personen gecontroleerd",
                                  {"Controle Persoonsbestand", "CTRL_PRS.TMP", "Er zijn geen persoonsrecords aanwezig",
                                   "Persoon ", true, records::Bestand::Personen}};

}  // namespace

ControlePrs::ControlePrs() : ControleVenster(kSoort) {}

std::vector<ControleOptie> ControlePrs::Opties() const {
  // The list order sets the order of the header lines and matches the rows 0 to 4 of the boxes.
  return LeesOpties({{VerwijsOuders, "Verwijzing naar ouders: "},
                     {GebDoop, "Volgorde geboorte-doop-overlijden-begraven: "},
                     {MaxLeeftijd, "Leeftijd meer dan 100 jaar: "},
                     {LeeftijdOuders, "Leeftijd ouders bij geboorte: "},
                     {VerwijsRelaties, "Verwijzing naar relaties: "}});
}

std::unique_ptr<ControleRegels> ControlePrs::Regels() const {
  PrsOpties opties;
  // Each option is on only when its box's Value is exactly 1.
  opties.VerwijsOuders = VerwijsOuders.Value() == 1;
  opties.GebDoop = GebDoop.Value() == 1;
  opties.MaxLeeftijd = MaxLeeftijd.Value() == 1;
  opties.LeeftijdOuders = LeeftijdOuders.Value() == 1;
  opties.VerwijsRelaties = VerwijsRelaties.Value() == 1;
  // The options are copied into the rules by value when the check starts, so the rules do not see
  // later changes to the boxes.
  return std::make_unique<PrsRegels>(opties);
}
