/*
 * Wires up the relation file check window: a fixed description of titles and report file, five
 * checkbox options, and relation rules built from those boxes. The boxes are read once into the
 * report header's option lines and once into the RelOpties given to the rules, so the header
 * matches what was actually checked.
 */
#include "repair/ControleRel.h"

#include "repair/RelRegels.h"

namespace {

const ControleVensterSoort kSoort{"ControleRel",
                                  "Controleer Relatiebestand",
                                  "Kies de extra opties voor controle van het Relatiebestand",
                                  "RelatiesGedaan",
                                  "RelatiesLabel",
                                  "Aantal Relaties gecontroleerd",
                                  {"Controle Relatiebestand", "CTRL_REL.TMP", "Er zijn geen relatierecords aanwezig",
                                   "Relatie ", true, records::Bestand::Relaties}};

}  // namespace

ControleRel::ControleRel() : ControleVenster(kSoort) {}

std::vector<ControleOptie> ControleRel::Opties() const {
  // The order here sets the header's option lines and matches rows 0 to 4 of the boxes.
  return LeesOpties({{VerwijsPartners, "Verwijzing naar partners: "},
                     {OtrTrouw, "Volgorde otr-huw-khuw: "},
                     {Leeftijdsverschil, "Verschil leeftijd partners meer dan 10 jaar: "},
                     {LeeftijdPartners, "Leeftijd partners bij huwelijk < 18 jaar: "},
                     {VerwijsKinderen, "Verwijzing naar kinderen: "}});
}

std::unique_ptr<ControleRegels> ControleRel::Regels() const {
  RelOpties opties;
  // An option is on only when its box's Value is exactly 1; any other state leaves it off.
  opties.VerwijsPartners = VerwijsPartners.Value() == 1;
  opties.OtrTrouw = OtrTrouw.Value() == 1;
  opties.Leeftijdsverschil = Leeftijdsverschil.Value() == 1;
  opties.LeeftijdPartners = LeeftijdPartners.Value() == 1;
  opties.VerwijsKinderen = VerwijsKinderen.Value() == 1;
  // RelOpties is filled by value and handed to the rules, which therefore keep the choices made
  // when the check started.
  return std::make_unique<RelRegels>(opties);
}
