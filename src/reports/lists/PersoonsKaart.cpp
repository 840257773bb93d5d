#include "reports/lists/PersoonsKaart.h"

#include <array>
#include <string>

#include "base/Opmaak.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "reports/lists/Kaarten.h"
#include "reports/lists/LijstRegel.h"

void SchrijfPersoonsKaart(int16_t nr) {
  PersoonMV77 p;
  if (!p.Lees(nr)) return;
  std::array<int16_t, 6> relaties{};
  relaties[1] = static_cast<int16_t>(rt::Val(p.relatie1()));
  relaties[2] = static_cast<int16_t>(rt::Val(p.relatie2()));
  relaties[3] = static_cast<int16_t>(rt::Val(p.relatie3()));
  const int16_t opmRecord = p.OpmRecord(), opmCode = p.OpmCode(), ouders = p.RelNrOuders();
  const std::string achternaam = p.AchterNaamTrue(), voornaam = p.VoorNaamTrue(), geslacht = p.Geslacht();
  const std::string beroep = p.beroep(), gebCorr = p.GebCorr(), ovlCorr = p.OvlCorr();
  const std::string geb = DatumTekst(p.GebDagMaand(), p.GebJaar());
  const std::string doop = DatumTekst(p.DoopDagMaand(), p.DoopJaar());
  const std::string ovl = DatumTekst(p.OvDagMaand(), p.OvJaar());
  const std::string begr = DatumTekst(p.BegrDagMaand(), p.BegrJaar());
  const bool crematie = p.BegrCrem() == 1;
  PlaatsMV77 plaats;
  const std::string gebPlaats = plaats.Naam(p.GebPlaatsNr()), doopPlaats = plaats.Naam(p.DoopPlaatsNr());
  const std::string ovlPlaats = plaats.Naam(p.OvlPlaatsNr()), begrPlaats = plaats.Naam(p.BegrPlaatsNr());
  if (relaties[3] < 0) {
    const auto vervolg = static_cast<int16_t>(-relaties[3]);
    if (p.Lees(vervolg)) {
      relaties[3] = static_cast<int16_t>(rt::Val(p.relatie1()));
      relaties[4] = static_cast<int16_t>(rt::Val(p.relatie2()));
      relaties[5] = static_cast<int16_t>(rt::Val(p.relatie3()));
    } else {
      forms::MsgBox("Leesfout bij persoonsrecord " + rt::Str(vervolg), forms::vbCritical);
      relaties[3] = 0;
    }
  }

  SchrijfKaartKop("Persoonsnummer", nr);
  SchrijfRegel("");
  SchrijfRegel(Label("Familienaam") + achternaam);
  SchrijfRegel(Label("Voornamen") + voornaam);
  SchrijfRegel("");
  const std::string tussen(19, ' ');
  if (gebCorr != "T") {
    SchrijfRegel(Label("Geboren") + MetSpatie(gebPlaats) + MetSpatie(DatumCorrTekst(gebCorr)) + geb);
    SchrijfRegel(Label("Gedoopt") + MetSpatie(doopPlaats) + doop);
  } else {
    SchrijfRegel(Label("Geboren") + gebPlaats);
    SchrijfRegel(tussen + "tussen " + geb + " en " + doop);
  }
  SchrijfRegel("");
  if (ovlCorr != "T") {
    SchrijfRegel(Label("Overleden") + MetSpatie(ovlPlaats) + MetSpatie(DatumCorrTekst(ovlCorr)) + ovl);
    SchrijfRegel(std::string(crematie ? "Crematie" : "Begraven") + "         : " + MetSpatie(begrPlaats) + begr);
  } else {
    SchrijfRegel(Label("Overleden") + ovlPlaats);
    SchrijfRegel(tussen + "tussen " + ovl + " en " + begr);
  }
  SchrijfRegel("");
  SchrijfRegel(Label("Geslacht") + geslacht);
  SchrijfRegel(Label("Beroep(en)") + beroep);
  SchrijfRegel("");
  std::string eigen = Label("Eigen relatie(s)") + NrTekst(relaties[1]);
  for (int i = 2; i <= 5; ++i) eigen += NrVeld(relaties[static_cast<size_t>(i)]);
  SchrijfRegel(eigen);
  SchrijfRegel(Label("Relatie ouders") + NrTekst(ouders));
  SchrijfRegel("");
  SchrijfRegel(Label("Recordnr. opm.") + NrTekst(opmRecord));
  SchrijfRegel(Label("Veldcode opm.") + NrTekst(opmCode));
  SchrijfRegel(std::string(80, '='));
  SchrijfRegel("");
}
