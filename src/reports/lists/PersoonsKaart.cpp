/*
 * Writes one person's card. The person record is read first, and a record that cannot be read
 * leaves the report untouched. Its relation numbers, sex, correction marks and four place names
 * are gathered next, and a continuation record supplies further relation numbers. Only then is the
 * Kaart filled line by line, and Schrijf writes it in one go.
 */
#include "reports/lists/PersoonsKaart.h"

#include <array>
#include <string>

#include "platform/runtime/Number.h"
#include "records/LeesfoutMelding.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "reports/lists/Kaarten.h"

namespace {

const std::string kStreep(80, '=');

}  // namespace

void SchrijfPersoonsKaart(int16_t nr) {
  PersoonMV77 p;
  if (!p.Lees(nr)) return;
  // Slot 0 stays unused so that indexes match the record's 1-based relation numbers. Slots 1–3
  // come from the record itself and slots 4–5 can come from a continuation record.
  std::array<int16_t, 6> relaties{};
  for (int16_t i = 1; i <= 3; ++i) relaties[static_cast<size_t>(i)] = p.RelatieNr(i);
  const std::string geslacht = p.Geslacht(), gebCorr = p.GebCorr(), ovlCorr = p.OvlCorr();
  const bool crematie = p.BegrCrem() == 1;
  // Names and places stay as the records hold them until they are written
  // into the card: each place has a buffer of its own.
  PlaatsMV77 geb, doop, ovl, begr;
  const Kaart::Dos gebPlaats{geb.NaamDos(p.GebPlaatsNr())}, doopPlaats{doop.NaamDos(p.DoopPlaatsNr())};
  const Kaart::Dos ovlPlaats{ovl.NaamDos(p.OvlPlaatsNr())}, begrPlaats{begr.NaamDos(p.BegrPlaatsNr())};
  // A negative third relation number points to a continuation record. For example, -57 means
  // record 57, whose relations 1–3 land in slots 3–5 and overwrite the pointer. If that record
  // cannot be read, the error is reported, slot 3 shows 0 and slots 4–5 stay 0.
  if (relaties[3] < 0) {
    const auto vervolg = static_cast<int16_t>(-relaties[3]);
    PersoonMV77 v;
    if (v.Lees(vervolg)) {
      for (int16_t i = 1; i <= 3; ++i) relaties[static_cast<size_t>(i + 2)] = v.RelatieNr(i);
    } else {
      records::MeldLeesfout("Leesfout bij persoonsrecord " + rt::Str(vervolg));
      relaties[3] = 0;
    }
  }

  Kaart kaart;
  kaart.Kop("Persoonsnummer", nr);
  kaart.Einde();
  kaart.Label("Familienaam") << Kaart::Dos{p.AchterNaamDos()};
  kaart.Einde();
  kaart.Label("Voornamen") << Kaart::Dos{p.VoorNaamDos()};
  kaart.Einde();
  kaart.Einde();
  kaart.Paar({"Geboren", gebPlaats, p.GebDagMaand(), p.GebJaar()}, gebCorr,
             {"Gedoopt", doopPlaats, p.DoopDagMaand(), p.DoopJaar()});
  kaart.Einde();
  kaart.Paar({"Overleden", ovlPlaats, p.OvDagMaand(), p.OvJaar()}, ovlCorr,
             {crematie ? "Crematie" : "Begraven", begrPlaats, p.BegrDagMaand(), p.BegrJaar()});
  kaart.Einde();
  kaart.Label("Geslacht") << geslacht;
  kaart.Einde();
  kaart.Label("Beroep(en)") << Kaart::Dos{p.beroepDos()};
  kaart.Einde();
  kaart.Einde();
  // The first relation follows the label and the next four are added as number fields, so all five
  // stand on one line.
  kaart.Label("Eigen relatie(s)").Nr(relaties[1]);
  for (size_t i = 2; i <= 5; ++i) kaart.NrVeld(relaties[i]);
  kaart.Einde();
  kaart.Label("Relatie ouders").Nr(p.RelNrOuders()).Einde();
  kaart.Einde();
  kaart.Label("Recordnr. opm.").Nr(p.OpmRecord()).Einde();
  kaart.Label("Veldcode opm.").Nr(p.OpmCode()).Einde();
  // An 80-character '=' rule and two empty lines close the card, separating it from the next one
  // in the same report.
  kaart << kStreep;
  kaart.Einde();
  kaart.Einde();
  kaart.Schrijf();
}
