#include "reports/lists/PersoonsKaart.h"

#include <array>
#include <string>

#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "reports/lists/Kaarten.h"

namespace {

constexpr std::string_view kTussen = "                   tussen ";  // 19 blanks
const std::string kStreep(80, '=');

}  // namespace

void SchrijfPersoonsKaart(int16_t nr) {
  PersoonMV77 p;
  if (!p.Lees(nr)) return;
  std::array<int16_t, 6> relaties{};
  for (int16_t i = 1; i <= 3; ++i) relaties[static_cast<size_t>(i)] = p.RelatieNr(i);
  const int16_t opmRecord = p.OpmRecord(), opmCode = p.OpmCode(), ouders = p.RelNrOuders();
  const std::string achternaam = p.AchterNaamTrue(), voornaam = p.VoorNaamTrue(), geslacht = p.Geslacht();
  const std::string beroep = p.beroep(), gebCorr = p.GebCorr(), ovlCorr = p.OvlCorr();
  const int16_t gebDagMaand = p.GebDagMaand(), gebJaar = p.GebJaar(), doopDagMaand = p.DoopDagMaand(),
                doopJaar = p.DoopJaar(), ovDagMaand = p.OvDagMaand(), ovJaar = p.OvJaar(),
                begrDagMaand = p.BegrDagMaand(), begrJaar = p.BegrJaar();
  const bool crematie = p.BegrCrem() == 1;
  PlaatsMV77 plaats;
  const std::string gebPlaats = plaats.Naam(p.GebPlaatsNr()), doopPlaats = plaats.Naam(p.DoopPlaatsNr());
  const std::string ovlPlaats = plaats.Naam(p.OvlPlaatsNr()), begrPlaats = plaats.Naam(p.BegrPlaatsNr());
  if (relaties[3] < 0) {
    const auto vervolg = static_cast<int16_t>(-relaties[3]);
    if (p.Lees(vervolg)) {
      for (int16_t i = 1; i <= 3; ++i) relaties[static_cast<size_t>(i + 2)] = p.RelatieNr(i);
    } else {
      forms::MsgBox("Leesfout bij persoonsrecord " + rt::Str(vervolg), forms::vbCritical);
      relaties[3] = 0;
    }
  }

  Kaart kaart;
  kaart.Kop("Persoonsnummer", nr);
  kaart.Einde();
  kaart.Label("Familienaam") << achternaam;
  kaart.Einde();
  kaart.Label("Voornamen") << voornaam;
  kaart.Einde();
  kaart.Einde();
  if (gebCorr != "T") {
    kaart.Label("Geboren").MetSpatie(gebPlaats).Kwalificatie(gebCorr).Datum(gebDagMaand, gebJaar);
    kaart.Einde();
    kaart.Label("Gedoopt").MetSpatie(doopPlaats).Datum(doopDagMaand, doopJaar);
    kaart.Einde();
  } else {
    kaart.Label("Geboren") << gebPlaats;
    kaart.Einde();
    kaart << kTussen;
    kaart.Datum(gebDagMaand, gebJaar) << " en ";
    kaart.Datum(doopDagMaand, doopJaar).Einde();
  }
  kaart.Einde();
  if (ovlCorr != "T") {
    kaart.Label("Overleden").MetSpatie(ovlPlaats).Kwalificatie(ovlCorr).Datum(ovDagMaand, ovJaar);
    kaart.Einde();
    kaart << (crematie ? "Crematie" : "Begraven") << "         : ";
    kaart.MetSpatie(begrPlaats).Datum(begrDagMaand, begrJaar).Einde();
  } else {
    kaart.Label("Overleden") << ovlPlaats;
    kaart.Einde();
    kaart << kTussen;
    kaart.Datum(ovDagMaand, ovJaar) << " en ";
    kaart.Datum(begrDagMaand, begrJaar).Einde();
  }
  kaart.Einde();
  kaart.Label("Geslacht") << geslacht;
  kaart.Einde();
  kaart.Label("Beroep(en)") << beroep;
  kaart.Einde();
  kaart.Einde();
  kaart.Label("Eigen relatie(s)").Nr(relaties[1]);
  for (size_t i = 2; i <= 5; ++i) kaart.NrVeld(relaties[i]);
  kaart.Einde();
  kaart.Label("Relatie ouders").Nr(ouders).Einde();
  kaart.Einde();
  kaart.Label("Recordnr. opm.").Nr(opmRecord).Einde();
  kaart.Label("Veldcode opm.").Nr(opmCode).Einde();
  kaart << kStreep;
  kaart.Einde();
  kaart.Einde();
  kaart.Schrijf();
}
