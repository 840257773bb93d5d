#include "browse/OpmVenster.h"

#include <array>
#include <utility>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/OpmOmbreken.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"

namespace {

// Only the general remark has no field value to show.
constexpr const char* kAlgemeen = ">> Algemeen";

}  // namespace

bool OpmVenster::ToonEigenaar(int16_t& opmCode, int16_t& opmRecord) {
  Hoofdmodule& hm = HM();
  VeldLabel.SetCaption(hm.OpmKop);
  VeldWaarde.SetCaption(hm.OpmVeldWaarde);
  VeldWaarde.SetVisible(VeldLabel.Caption() != kAlgemeen);

  const bool persoon = hm.OpmVeldCode > 0;
  PersNrLabel.SetVisible(persoon);
  RelNrLabel.SetVisible(!persoon);
  for (forms::Label* rij : {&RecordNr(1), &RecordNr(2), &VoorNm(1), &AchterNm(1)}) rij->SetVisible(!persoon);

  if (persoon) {
    PersoonMV77 record;
    if (hm.PersNr < 2 || hm.PersNr > record.AantalRecords()) {
      forms::MsgBox("Het opgegeven Persoonsnummer komt niet voor", forms::vbExclamation);
      hm.PersNr = -1;
      return false;
    }
    if (!record.Lees(hm.PersNr)) return false;
    RecordNr(0).SetCaption(NrTekst(hm.PersNr));
    opmCode = record.OpmCode();
    opmRecord = record.OpmRecord();
    AchterNm(0).SetCaption(record.AchterNaamTrue());
    VoorNm(0).SetCaption(record.VoorNaamTrue());
    return true;
  }

  RelatieMV77 relatie;
  if (hm.RelNr < 2 || hm.RelNr > relatie.AantalRecords()) {
    forms::MsgBox("Het opgegeven Relatienummer komt niet voor", forms::vbExclamation);
    hm.RelNr = -1;
    return false;
  }
  if (!relatie.Lees(hm.RelNr)) return false;
  RecordNr(2).SetCaption(NrTekst(hm.RelNr));
  opmCode = relatie.OpmCode();
  opmRecord = relatie.OpmRecord();
  const int16_t partners[] = {relatie.ManNr(), relatie.VrouwNr()};
  PersoonMV77 partner;
  for (int i = 0; i < 2; ++i) {
    RecordNr(i).SetCaption(NrTekst(partners[i]));
    std::string voornaam, achternaam;
    partner.HeleNaam(partners[i], voornaam, achternaam, "<onbekend>");
    VoorNm(i).SetCaption(voornaam);
    AchterNm(i).SetCaption(achternaam);
  }
  return true;
}

std::string OpmVenster::PaginaTekst(OpmMV77& opm, int16_t opmCode, int16_t opmRecord) {
  return LeesPagina(opm, opmCode, opmRecord).tekst;
}

// The text and the flags of a line come from the walk that found its
// record, so that a line read whole is never mixed with what another walk
// could not read.
OpmVenster::Pagina OpmVenster::LeesPagina(OpmMV77& opm, int16_t opmCode, int16_t opmRecord) {
  const Hoofdmodule& hm = HM();
  Pagina pagina;
  std::string tekst;
  std::string vorigeRegel;
  for (int k = 1; k <= 10; ++k) {
    const auto regel = static_cast<int16_t>(hm.OpmRegelStart + k);
    int16_t nr = 0, vorige = 0;
    opm.OpmRecordNr(opmCode, opmRecord, hm.OpmVeldCode, regel, nr, vorige, Onwaar);
    const std::string gelezen =
        nr > 0 ? std::string(GelezenRegel(BegintNaRegelbreuk(vorigeRegel), opm.TekstregelMetInspringing()))
               : std::string();
    // The save took out a blank where two lines meet, not where a line
    // break typed in the text separates them.
    if (k > 1 && !RegelsRakenBijBreuk(vorigeRegel, gelezen)) tekst += ' ';
    if (nr > 0) {
      pagina.regels.push_back({nr, gelezen, std::string(opm.TekstregelDos())});
      tekst += pagina.regels.back().tekst;
      vorigeRegel = pagina.regels.back().tekst;
      if (k == 1) pagina.vlaggen = opm.BijProg();
    } else if (nr < 0) {
      // The remark breaks here: the lines after it cannot be reached, and
      // would each give the same break again.
      pagina.gelezen = false;
      tekst += opm.OpmerkingTekst(opmCode, opmRecord, hm.OpmVeldCode, regel, Onwaar);
      break;
    }
  }
  pagina.tekst = rt::Trim(tekst);
  return pagina;
}

std::array<std::pair<forms::CheckBox*, int>, 5> OpmVenster::Vakjes() {
  return {{{&BijKWST, kOpmBijKWST},
           {&BijSTRK, kOpmBijSTRK},
           {&BijGEN, kOpmBijGEN},
           {&BijGEZIN, kOpmBijGEZIN},
           {&BijHTML, kOpmBijHTML}}};
}

void OpmVenster::ToonVlaggen(int vlaggen) {
  for (const auto& [vakje, bit] : Vakjes()) vakje->SetValue((vlaggen & bit) != 0 ? 1 : 0);
}

int16_t OpmVenster::Vlaggen() {
  int vlaggen = 0;
  for (const auto& [vakje, bit] : Vakjes()) {
    if (vakje->Value() == 1) vlaggen |= bit;
  }
  return static_cast<int16_t>(vlaggen);
}

void OpmVenster::VlaggenWijzigbaar() {
  for (const auto& vakje : Vakjes()) vakje.first->SetEnabled(true);
  BijHTMLLabel.SetEnabled(true);
}
