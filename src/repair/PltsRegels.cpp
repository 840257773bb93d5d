/*
 * Checks each place record against a table of the whole place file, built on the first Controleer.
 * The table holds name, province and read status by number, numbers grouped by trimmed name, and,
 * when unused places are checked, the numbers that any person or relation field uses.
 * AantalRecords must run before the first Controleer, because the table is sized from the count it
 * stores.
 */
#include "repair/PltsRegels.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

// A place field may carry the offset of a presumed (10000) or uncertain
// (20000) place: it still refers to the place.
int PlaatsNummer(int code) {
  // Example: 20345 and 10345 both become 345, and 30345 passes both steps and also becomes 345.
  if (code > 20000) code -= 20000;
  if (code > 10000) code -= 10000;
  return code;
}

}  // namespace

int16_t PltsRegels::AantalRecords() {
  aantal_ = PlaatsMV77().AantalRecords();
  return aantal_;
}

void PltsRegels::LeesAlles() {
  gelezen_ = true;
  PlaatsMV77 plaats;
  // There is one slot per number up to aantal_, so a place number indexes the table directly.
  // Slots 0 and 1 and unreadable places keep gelezen false.
  plaatsen_.assign(static_cast<size_t>(std::max<int16_t>(aantal_, 0)) + 1, Plaats{});
  for (int nr = 2; nr <= aantal_; ++nr) {
    auto n = static_cast<int16_t>(nr);
    Plaats& p = plaatsen_[static_cast<size_t>(nr)];
    if (!plaats.Lees(n)) continue;
    p.gelezen = true;
    p.naam = rt::Trim(plaats.Naam(n));
    p.prov = rt::Trim(plaats.Prov(n));
    metNaam_[p.naam].push_back(n);
  }

  if (!opties_.OngebruiktePlaatsen) return;
  gebruikt_.assign(plaatsen_.size(), false);
  auto gebruik = [this](int code) {
    int nr = PlaatsNummer(code);
    // Numbers outside the table, such as negative codes, mark nothing.
    if (nr >= 0 && static_cast<size_t>(nr) < gebruikt_.size()) gebruikt_[static_cast<size_t>(nr)] = true;
  };
  PersoonMV77 persoon;
  int16_t personen = persoon.AantalRecords();
  for (int nr = 2; nr <= personen; ++nr) {
    if (!persoon.Lees(static_cast<int16_t>(nr))) continue;
    for (int code : {persoon.GebPlaatsNr(), persoon.DoopPlaatsNr(), persoon.OvlPlaatsNr(), persoon.BegrPlaatsNr()}) {
      gebruik(code);
    }
  }
  RelatieMV77 relatie;
  int16_t relaties = relatie.AantalRecords();
  for (int nr = 2; nr <= relaties; ++nr) {
    if (!relatie.Lees(static_cast<int16_t>(nr))) continue;
    for (int code : {relatie.OtrPlaatsNr(), relatie.WetHuwPlaatsNr(), relatie.KHuwPlaatsNr()}) gebruik(code);
  }
}

// "(name,province)" as the findings show a place.
std::string PltsRegels::Beschrijving(int16_t nr) const {
  const Plaats& p = plaatsen_[static_cast<size_t>(nr)];
  return "(" + p.naam + "," + p.prov + ")";
}

void PltsRegels::Controleer(int16_t nr, std::vector<std::string>& bevindingen) {
  if (!gelezen_) LeesAlles();
  if (nr < 2 || nr > aantal_) return;
  const Plaats& plaats = plaatsen_[static_cast<size_t>(nr)];
  if (!plaats.gelezen) return;

  if (plaats.naam.empty()) bevindingen.emplace_back(" heeft geen naam");

  if (opties_.DubbelePlaatsen) {
    for (int16_t ander : metNaam_[plaats.naam]) {
      // Each pair is reported once, at its lower number: if places 5 and 9 have the same name,
      // place 5 reports 9 and place 9 skips 5.
      if (ander <= nr) continue;
      if (plaatsen_[static_cast<size_t>(ander)].prov == plaats.prov) {
        bevindingen.push_back(Beschrijving(nr) + " komt ook voor bij plaatscode " + rt::CStr(ander));
      } else {
        bevindingen.push_back(Beschrijving(nr) + " lijkt op plaatscode " + rt::CStr(ander) + Beschrijving(ander));
      }
    }
  }

  if (opties_.OngebruiktePlaatsen && !gebruikt_[static_cast<size_t>(nr)]) {
    bevindingen.push_back(Beschrijving(nr) + " wordt niet gebruikt");
  }
}
