#include "reports/lists/RelatieKaart.h"

#include <array>
#include <string>

#include "platform/runtime/Number.h"
#include "records/LeesfoutMelding.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/Kaarten.h"

namespace {

std::string_view SoortWoord(int16_t huwSwPs) {
  if (huwSwPs == 1) return "Samenwonen";
  if (huwSwPs == 2) return "Partnerschap";
  return "Wettig Huw.";
}

constexpr std::string_view kInspringing = "                   ";  // 19 blanks
const std::string kStreep(80, '=');

// The surname filled to 25 characters and the number; the first names
// below them. A name the record leaves empty is "<onbekend>" (which the
// translation from the record's character set leaves as it is); nothing
// when there is no partner or it cannot be read.
void SchrijfPartner(Kaart& kaart, std::string_view label, int16_t nr) {
  constexpr std::string_view kOnbekend = "<onbekend>";
  PersoonMV77 p;
  Kaart::Dos voornaam, achternaam;
  if (nr != 0 && p.Lees(nr)) {
    voornaam.tekst = p.VoorNaamDos();
    achternaam.tekst = p.AchterNaamDos();
    if (voornaam.tekst.empty()) voornaam.tekst = kOnbekend;
    if (achternaam.tekst.empty()) achternaam.tekst = kOnbekend;
  }
  kaart.Label(label).Gevuld(achternaam, 25).Nr(nr).Einde();
  kaart << kInspringing << voornaam;
  kaart.Einde();
}

}  // namespace

void SchrijfRelatieKaart(int16_t nr) {
  RelatieMV77 r;
  if (!r.Lees(nr)) return;
  const int16_t man = r.ManNr(), vrouw = r.VrouwNr(), opmRecord = r.OpmRecord(), opmCode = r.OpmCode();
  const int16_t otrDagMaand = r.OtrDagMaand(), otrJaar = r.OtrJaar();
  const std::string huwCorr = r.HuwCorr();
  const int16_t wetDagMaand = r.WetHuwDagMaand(), wetJaar = r.WetHuwJaar();
  const std::string_view soort = SoortWoord(r.HuwSwPs());
  const std::string_view kerkWoord = r.KHuwSch() == 1 ? "Scheiding" : "Kerk. Huw.";
  const int16_t kerkDagMaand = r.KHuwDagMaand(), kerkJaar = r.KHuwJaar();
  // Each place has a buffer of its own: the names are translated as they
  // are written into the card.
  PlaatsMV77 otr, wet, kerk;
  const Kaart::Dos otrPlaats{otr.NaamDos(r.OtrPlaatsNr())}, wetPlaats{wet.NaamDos(r.WetHuwPlaatsNr())};
  const Kaart::Dos kerkPlaats{kerk.NaamDos(r.KHuwPlaatsNr())};
  std::array<int16_t, 30> kind{};
  for (int16_t i = 1; i <= 15; ++i) kind[static_cast<size_t>(i)] = r.KindNr(i);
  if (kind[15] < 0) {
    const auto vervolg = static_cast<int16_t>(-kind[15]);
    kind[15] = 0;
    if (r.Lees(vervolg)) {
      for (int16_t i = 1; i <= 15; ++i) kind[static_cast<size_t>(14 + i)] = r.KindNr(i);
    } else {
      records::MeldLeesfout("Leesfout bij relatierecord " + rt::Str(vervolg));
    }
  }

  Kaart kaart;
  kaart.Kop("Relatienummer", nr);
  kaart.Einde();
  SchrijfPartner(kaart, "Man", man);
  SchrijfPartner(kaart, "Vrouw", vrouw);
  kaart.Einde();
  kaart.Label("Ondertrouw").MetSpatie(otrPlaats).Datum(otrDagMaand, otrJaar).Einde();
  kaart.Paar({soort, wetPlaats, wetDagMaand, wetJaar}, huwCorr, {kerkWoord, kerkPlaats, kerkDagMaand, kerkJaar});
  kaart.Einde();
  // Five children a line; a further line only when its first child exists.
  for (size_t eerste = 1; eerste <= 26; eerste += 5) {
    if (eerste > 1 && kind[eerste] <= 0) continue;
    if (eerste == 1) {
      kaart.Label("Kind(eren)");
    } else {
      kaart << std::string_view(kInspringing).substr(0, 13);
    }
    kaart.Nr(kind[eerste]);
    for (size_t i = eerste + 1; i <= eerste + 4 && i <= 29; ++i) kaart.NrVeld(kind[i]);
    kaart.Einde();
  }
  kaart.Einde();
  kaart.Label("Recordnr. opm.").Nr(opmRecord).Einde();
  kaart.Label("Veldcode opm.").Nr(opmCode).Einde();
  kaart << kStreep;
  kaart.Einde();
  kaart.Einde();
  kaart.Schrijf();
}
