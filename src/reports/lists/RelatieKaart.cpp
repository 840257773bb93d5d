#include "reports/lists/RelatieKaart.h"

#include <array>
#include <string>

#include "base/Opmaak.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/Kaarten.h"
#include "reports/lists/LijstRegel.h"

namespace {

std::string SoortWoord(int16_t huwSwPs) {
  if (huwSwPs == 1) return "Samenwonen";
  if (huwSwPs == 2) return "Partnerschap";
  return "Wettig Huw.";
}

void SchrijfPartner(const std::string& label, int16_t nr) {
  std::string voornaam, achternaam;
  if (nr != 0) PersoonMV77().HeleNaam(nr, voornaam, achternaam, "<onbekend>");
  SchrijfRegel(Label(label) + VulAan(achternaam, 25, " ") + NrTekst(nr));
  SchrijfRegel(std::string(19, ' ') + voornaam);
}

}  // namespace

void SchrijfRelatieKaart(int16_t nr) {
  RelatieMV77 r;
  if (!r.Lees(nr)) return;
  const int16_t man = r.ManNr(), vrouw = r.VrouwNr(), opmRecord = r.OpmRecord(), opmCode = r.OpmCode();
  const std::string otr = DatumTekst(r.OtrDagMaand(), r.OtrJaar());
  const std::string huwCorr = r.HuwCorr();
  const std::string wet = DatumTekst(r.WetHuwDagMaand(), r.WetHuwJaar());
  const std::string soort = SoortWoord(r.HuwSwPs());
  const std::string kerkWoord = r.KHuwSch() == 1 ? "Scheiding" : "Kerk. Huw.";
  const std::string kerk = DatumTekst(r.KHuwDagMaand(), r.KHuwJaar());
  PlaatsMV77 plaats;
  const std::string otrPlaats = plaats.Naam(r.OtrPlaatsNr()), wetPlaats = plaats.Naam(r.WetHuwPlaatsNr());
  const std::string kerkPlaats = plaats.Naam(r.KHuwPlaatsNr());
  std::array<int16_t, 30> kind{};
  for (int16_t i = 1; i <= 15; ++i) kind[static_cast<size_t>(i)] = static_cast<int16_t>(rt::Val(r.kind(i)));
  if (kind[15] < 0) {
    const auto vervolg = static_cast<int16_t>(-kind[15]);
    kind[15] = 0;
    if (r.Lees(vervolg)) {
      for (int16_t i = 1; i <= 15; ++i) kind[static_cast<size_t>(14 + i)] = static_cast<int16_t>(rt::Val(r.kind(i)));
    } else {
      forms::MsgBox("Leesfout bij relatierecord " + rt::Str(vervolg), forms::vbCritical);
    }
  }

  SchrijfKaartKop("Relatienummer", nr);
  SchrijfRegel("");
  SchrijfPartner("Man", man);
  SchrijfPartner("Vrouw", vrouw);
  SchrijfRegel("");
  SchrijfRegel(Label("Ondertrouw") + MetSpatie(otrPlaats) + otr);
  if (huwCorr != "T") {
    SchrijfRegel(Label(soort) + MetSpatie(wetPlaats) + MetSpatie(DatumCorrTekst(huwCorr)) + wet);
    SchrijfRegel(Label(kerkWoord) + MetSpatie(kerkPlaats) + kerk);
  } else {
    SchrijfRegel(Label(soort) + wetPlaats);
    SchrijfRegel(std::string(19, ' ') + "tussen " + wet + " en " + kerk);
  }
  SchrijfRegel("");
  // Five children a line; a further line only when its first child exists.
  for (int eerste = 1; eerste <= 26; eerste += 5) {
    if (eerste > 1 && kind[static_cast<size_t>(eerste)] <= 0) continue;
    std::string regel =
        (eerste == 1 ? Label("Kind(eren)") : std::string(13, ' ')) + NrTekst(kind[static_cast<size_t>(eerste)]);
    for (int i = eerste + 1; i <= eerste + 4 && i <= 29; ++i) regel += NrVeld(kind[static_cast<size_t>(i)]);
    SchrijfRegel(regel);
  }
  SchrijfRegel("");
  SchrijfRegel(Label("Recordnr. opm.") + NrTekst(opmRecord));
  SchrijfRegel(Label("Veldcode opm.") + NrTekst(opmCode));
  SchrijfRegel(std::string(80, '='));
  SchrijfRegel("");
}
