#include "entry/RelatieOpslaan.h"

#include <initializer_list>
#include <string>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "dates/Datum.h"
#include "entry/PersoonKoppeling.h"
#include "entry/VeldRegels.h"
#include "entry/WijzigRelatie.h"
#include "fields/AndersOpslaan.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "tables/Huwtabel.h"
#include "tables/TabelLezen.h"
#include "tables/TabelSchrijven.h"

namespace {

int16_t Getal(const std::string& tekst) { return static_cast<int16_t>(rt::Val(rt::Trim(tekst))); }

bool Bevat(std::initializer_list<int16_t> nummers, int16_t nr) {
  for (int16_t n : nummers) {
    if (n == nr) return true;
  }
  return false;
}

}  // namespace

void RelatieOpslaan::SlaOp() {
  if (!VeldenGeldig() || !DatumsInVolgorde()) return;
  if (!PartnerOpNaam(v_.RecordNrMan, v_.VoorNmMan, v_.AchterNmMan) ||
      !PartnerOpNaam(v_.RecordNrVrouw, v_.VoorNmVrouw, v_.AchterNmVrouw)) {
    return;
  }
  if (!NamenBijNummer(v_.RecordNrMan, v_.VoorNmMan, v_.AchterNmMan, "Recordnr Man hoort niet bij Naam") ||
      !NamenBijNummer(v_.RecordNrVrouw, v_.VoorNmVrouw, v_.AchterNmVrouw, "Recordnr Vrouw hoort niet bij Naam")) {
    return;
  }
  if (!NietEigenPartner() || !RuimteVoorRelatie(v_.RecordNrMan, "De Man heeft al 5 relaties.") ||
      !RuimteVoorRelatie(v_.RecordNrVrouw, "De Vrouw heeft al 5 relaties.")) {
    return;
  }
  if (!AndereTekensToegestaan() || !MaakRecord()) return;
  if (SchrijfRecord()) Herkoppel();
  Sluit();
}

// A value refused when its field was left may still stand in the box (the
// focus came back to it and the user pressed Opslaan); it must not be
// saved.
bool RelatieOpslaan::VeldenGeldig() {
  if (!v_.PartnerGeldig(v_.RecordNrMan) || !v_.PartnerGeldig(v_.RecordNrVrouw)) return false;
  for (forms::TextBox* naam : {&v_.VoorNmMan, &v_.VoorNmVrouw}) naam->SetText(rt::Trim(naam->Text()));
  if (!VeldRegels::DatumVerlaten(v_.OtrDatum) || !VeldRegels::PlaatsVerlaten(v_.OtrPltsNm, v_.OtrPltsNr)) return false;
  if (!VeldRegels::CorrCodeVerlaten(v_.HuwCorr)) return false;
  v_.ToonTussen();
  if (!VeldRegels::DatumVerlaten(v_.WetHuwDatum) || !VeldRegels::PlaatsVerlaten(v_.WHuwPltsNm, v_.WHuwPltsNr)) {
    return false;
  }
  VeldRegels::CodeVerlaten(v_.HuwSoortCode, v_.HuwSoortTekst);
  if (!VeldRegels::DatumVerlaten(v_.KHuwDatum)) return false;
  // A place hidden by a range was accepted while it was shown.
  if (v_.KHuwPltsNm.Visible() && !VeldRegels::PlaatsVerlaten(v_.KHuwPltsNm, v_.KHuwPltsNr)) return false;
  VeldRegels::CodeVerlaten(v_.ReligieCode, v_.ReligieTekst);
  return true;
}

bool RelatieOpslaan::DatumsInVolgorde() {
  const bool kerk = v_.KHuwLabel.Caption() == "Huwelijk (kerk)";
  struct Vergelijking {
    forms::TextBox& eerste;
    forms::TextBox& tweede;
    const char* vraag;
    forms::TextBox& focus;
  };
  const Vergelijking vergelijkingen[] = {
      {v_.OtrDatum, v_.WetHuwDatum, "Ondertrouw is na het wettelijk huwelijk.", v_.OtrDatum},
      {v_.OtrDatum, v_.KHuwDatum, "Ondertrouw is na het kerkelijk huwelijk.", v_.OtrDatum},
      {v_.WetHuwDatum, v_.KHuwDatum,
       kerk ? "Wettelijk huwelijk is na het kerkelijk huwelijk." : "Wettelijk huwelijk is na de scheiding.",
       v_.WetHuwDatum},
  };
  for (const Vergelijking& v : vergelijkingen) {
    if (!VergelijkDatum(v.eerste.Text(), v.tweede.Text())) continue;
    if (forms::MsgBox(std::string(v.vraag) + "\r\nCorrigeren ?", forms::vbYesNo + forms::vbQuestion) == forms::vbYes) {
      v.focus.SetFocus();
      return false;
    }
  }
  return true;
}

bool RelatieOpslaan::PartnerOpNaam(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam) {
  switch (KoppelOpNaam(nr, voornaam, achternaam, "*")) {
    case NaamKoppeling::Gevonden:
      // A person found by name passes the same checks as one typed by number.
      return v_.PartnerGeldig(nr);
    case NaamKoppeling::Niemand: return true;
    case NaamKoppeling::Geweigerd: break;
  }
  return false;
}

// A person who is their own partner would stand twice in the relation and
// twice over in their own relation table. Checked only here: while the
// partners are swapped box by box, one person stands in both for a moment.
bool RelatieOpslaan::NietEigenPartner() {
  const int16_t man = Getal(v_.RecordNrMan.Text());
  if (man == 0 || man != Getal(v_.RecordNrVrouw.Text())) return true;
  forms::MsgBox(kEigenPartner, forms::vbExclamation);
  v_.RecordNrVrouw.SetFocus();
  return false;
}

// A partner who stays in the relation, in the same box or in the other
// one after a swap, already lists it.
bool RelatieOpslaan::RuimteVoorRelatie(forms::TextBox& nrBox, const char* melding) {
  Hoofdmodule& hm = HM();
  const int16_t nr = Getal(nrBox.Text());
  if (nr <= 0 || Bevat({v_.OudeMan, v_.OudeVrouw}, nr)) return true;
  PersoonMV77 persoon;
  hm.PersNr = nr;
  if (!persoon.Lees(nr)) {
    nrBox.SetFocus();
    return false;
  }
  const int16_t derde = static_cast<int16_t>(rt::Val(persoon.relatie3()));
  if (derde < 0) {
    hm.PersNr = static_cast<int16_t>(-derde);
    if (!persoon.Lees(hm.PersNr)) {
      nrBox.SetFocus();
      return false;
    }
    if (rt::Val(persoon.relatie3()) > 0) {
      forms::MsgBox(melding, forms::vbExclamation);
      nrBox.SetFocus();
      return false;
    }
  }
  return true;
}

bool RelatieOpslaan::AndereTekensToegestaan() {
  if (!HM().BestaandRel) return true;
  RelatieMV77 relatie;
  // The write reads the relation again, and stops when it cannot.
  if (!relatie.Lees(Getal(v_.RecordNr.Caption()))) return true;
  return AndersOpslaanToegestaan(
      {{"Soort huwelijk", &v_.HuwSoortCode, relatie.AndersOpgeslagen("HuwSoort", v_.HuwSoortCode.Text())},
       {"Religie", &v_.ReligieCode, relatie.AndersOpgeslagen("Religie", v_.ReligieCode.Text())}});
}

bool RelatieOpslaan::MaakRecord() {
  Hoofdmodule& hm = HM();
  relatieNr_ = Getal(v_.RecordNr.Caption());
  hm.RelNr = relatieNr_;
  if (!hm.BestaandRel) {
    if (!RelatieMV77().Nieuw(relatieNr_)) return false;
    hm.BestaandRel = Waar;
  }
  return true;
}

bool RelatieOpslaan::SchrijfRecord() {
  Hoofdmodule& hm = HM();
  RelatieMV77 relatie;
  if (!relatie.Lees(relatieNr_)) return false;
  const std::pair<const char*, std::string> velden[] = {
      {"ManNr", v_.RecordNrMan.Text()},
      {"VrouwNr", v_.RecordNrVrouw.Text()},
      {"OtrPlaats", v_.OtrPltsNr.Caption()},
      {"OtrDatum", v_.OtrDatum.Text()},
      {"HuwSwPs", v_.WetHuwLabel.Caption() == "Huwelijk (wet)" ? "0"
                  : v_.WetHuwLabel.Caption() == "Samenwonen"   ? "1"
                                                               : "2"},
      {"HuwCorr", v_.HuwCorr.Text()},
      {"HuwSoort", v_.HuwSoortCode.Text()},
      {"WHuwPlaats", v_.WHuwPltsNr.Caption()},
      {"WHuwDatum", v_.WetHuwDatum.Text()},
      {"Religie", v_.ReligieCode.Text()},
      {"KHuwPlaats", v_.KHuwPltsNr.Caption()},
      {"KHuwDatum", v_.KHuwDatum.Text()},
      {"KHuwSch", v_.KHuwLabel.Caption() == "Huwelijk (kerk)" ? "0" : "1"},
  };
  for (const auto& [sleutel, waarde] : velden) relatie.Zet(sleutel, waarde);
  hm.RelNr = relatieNr_;
  if (relatie.Schrijf()) return true;
  forms::MsgBox("Fout bij het schrijven van het Relatierecord", forms::vbOKOnly);
  relatieNr_ = -1;
  hm.BufRelNr = -1;
  return false;
}

// Only a person who left the relation loses it and only one who joined it
// gains it, so that a partner who stays, in the same box or the other one
// after a swap, keeps it exactly once.
void RelatieOpslaan::Herkoppel() {
  const int16_t man = Getal(v_.RecordNrMan.Text());
  const int16_t vrouw = Getal(v_.RecordNrVrouw.Text());
  struct Wissel {
    int16_t oud;
    int16_t nieuw;
    const char* losMelding;
    const char* koppelMelding;
  };
  const Wissel wissels[] = {
      {v_.OudeMan, man, "Loskoppelen van oude Man is mislukt", "Koppelen van nieuwe Man is mislukt"},
      {v_.OudeVrouw, vrouw, "Loskoppelen van oude Vrouw is mislukt", "Koppelen van nieuwe Vrouw is mislukt"},
  };
  for (const Wissel& w : wissels) {
    if (w.oud <= 0 || Bevat({man, vrouw}, w.oud)) continue;
    Huwtab tabel{};
    int16_t aantal = 0;
    if (!LeesHuwtab(w.oud, tabel, aantal) || aantal == 0) {
      forms::MsgBox(w.losMelding, forms::vbExclamation);
      continue;
    }
    if (WijzigHuwtab(relatieNr_, tabel, -1) && !SchrijfHuwtab(w.oud, tabel)) {
      forms::MsgBox(w.losMelding, forms::vbExclamation);
    }
  }
  for (const Wissel& w : wissels) {
    if (w.nieuw <= 0 || Bevat({v_.OudeMan, v_.OudeVrouw}, w.nieuw)) continue;
    Huwtab tabel{};
    int16_t aantal = 0;
    if (!LeesHuwtab(w.nieuw, tabel, aantal) || !WijzigHuwtab(relatieNr_, tabel, 1) || !SchrijfHuwtab(w.nieuw, tabel)) {
      forms::MsgBox(w.koppelMelding, forms::vbExclamation);
    }
  }
  // A second save starts from the partners as they now are.
  v_.OudeMan = man;
  v_.OudeVrouw = vrouw;
}

void RelatieOpslaan::Sluit() {
  HM().RelNr = relatieNr_ == -1 ? int16_t{-1} : Getal(v_.RecordNr.Caption());
  v_.Sluit();
}
