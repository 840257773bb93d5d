/*
 * Wires up the place file check window: a fixed description of titles, counter label and report
 * file, plus two checkbox options. When the check runs, the boxes are read twice: once for the
 * report header lines and once for the place rules, so both show the same choices.
 */
#include "repair/ControlePlts.h"

#include "repair/PltsRegels.h"

namespace {

const ControleVensterSoort kSoort{"ControlePlts",
                                  "Controleer Plaatsbestand",
                                  "Kies de extra opties voor controle van het Plaatsbestand",
                                  "PlaatsenGedaan",
                                  "OpmerkingenLabel",
                                  "Aantal Plaatsen gecontroleerd",
                                  {"Controle Plaatsbestand", "CTRLPLTS.TMP", "Er zijn geen plaatsrecords aanwezig",
                                   "Plaats ", true, records::Bestand::Plaatsen}};

}  // namespace

ControlePlts::ControlePlts() : ControleVenster(kSoort) {}

std::vector<ControleOptie> ControlePlts::Opties() const {
  // The order given here is the order of the option lines in the report header.
  return LeesOpties(
      {{DubbelePlaatsen, "Test op dubbele plaatsnamen: "}, {OngebruiktePlaatsen, "Test op ongebruikte plaatsnamen: "}});
}

std::unique_ptr<ControleRegels> ControlePlts::Regels() const {
  PltsOpties opties;
  // A box counts as on only when its Value is exactly 1; any other state turns that test off.
  opties.DubbelePlaatsen = DubbelePlaatsen.Value() == 1;
  opties.OngebruiktePlaatsen = OngebruiktePlaatsen.Value() == 1;
  return std::make_unique<PltsRegels>(opties);
}
