#include "entry/PersoonOpslaan.h"

#include <initializer_list>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "dates/Datum.h"
#include "entry/PersoonKoppeling.h"
#include "entry/VeldRegels.h"
#include "entry/WijzigPersoon.h"
#include "fields/AndersOpslaan.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "tables/Huwtabel.h"
#include "tables/VerplaatsKind.h"

namespace {

int16_t Getal(const std::string& tekst) { return static_cast<int16_t>(rt::Val(rt::Trim(tekst))); }

}  // namespace

void PersoonOpslaan::SlaOp() {
  if (!VeldenGeldig() || !GeslachtOngewijzigd() || !DatumsInVolgorde()) return;
  if (KoppelOpNaam(v_.RecordNrPa, v_.VoorNmPa, v_.AchterNmPa, "M") == NaamKoppeling::Geweigerd ||
      KoppelOpNaam(v_.RecordNrMa, v_.VoorNmMa, v_.AchterNmMa, "V") == NaamKoppeling::Geweigerd) {
    return;
  }
  if (!NamenBijNummer(v_.RecordNrPa, v_.VoorNmPa, v_.AchterNmPa, "Recordnr Vader hoort niet bij Naam") ||
      !NamenBijNummer(v_.RecordNrMa, v_.VoorNmMa, v_.AchterNmMa, "Recordnr Moeder hoort niet bij Naam")) {
    return;
  }
  if (!NietEigenOuder() || !AndereTekensToegestaan() || !OudersRelatie() || !NummerBekend() || !KoppelOuders()) {
    return;
  }
  SchrijfPersoon();
}

// A value refused when its field was left may still stand in the box (the
// user may have left the window's other fields alone since); it must not be
// saved.
bool PersoonOpslaan::VeldenGeldig() {
  if (!v_.GeslachtGeldig()) return false;
  for (forms::TextBox* naam :
       {&v_.VoorNm, &v_.AchterNm, &v_.BeroepTekst, &v_.VoorNmPa, &v_.AchterNmPa, &v_.VoorNmMa, &v_.AchterNmMa}) {
    naam->SetText(rt::Trim(naam->Text()));
  }
  struct Gebeurtenis {
    forms::TextBox* corr;
    forms::TextBox& datum;
    forms::TextBox& plaatsNaam;
    forms::Label& plaatsCode;
  };
  const Gebeurtenis gebeurtenissen[] = {
      {&v_.GebCorr, v_.GebDatum, v_.GebPltsNm, v_.GebPltsNr},
      {nullptr, v_.DoopDatum, v_.DoopPltsNm, v_.DoopPltsNr},
      {&v_.OvlCorr, v_.OvlDatum, v_.OvlPltsNm, v_.OvlPltsNr},
      {nullptr, v_.BegrDatum, v_.BegrPltsNm, v_.BegrPltsNr},
  };
  for (const Gebeurtenis& g : gebeurtenissen) {
    if (g.corr && !VeldRegels::CorrCodeVerlaten(*g.corr)) return false;
    v_.ToonTussen();
    if (!VeldRegels::DatumVerlaten(g.datum)) return false;
    // A place hidden by a range was accepted while it was shown.
    if (g.plaatsNaam.Visible() && !VeldRegels::PlaatsVerlaten(g.plaatsNaam, g.plaatsCode)) return false;
  }
  VeldRegels::CodeVerlaten(v_.ReligieCode, v_.ReligieTekst);
  return v_.OudersRelatieGeldig() && VeldRegels::PersoonNrGeldig(v_.RecordNrPa) &&
         VeldRegels::PersoonNrGeldig(v_.RecordNrMa);
}

bool PersoonOpslaan::GeslachtOngewijzigd() {
  if (v_.Geslacht.Text() == v_.OudGeslacht || !v_.HeeftRelatie()) return true;
  forms::MsgBox("Persoon heeft al relatie(s).\r\nGeslacht niet te wijzigen", forms::vbExclamation);
  v_.Geslacht.SetText(v_.OudGeslacht);
  v_.Geslacht.SetFocus();
  return false;
}

bool PersoonOpslaan::DatumsInVolgorde() {
  struct Vergelijking {
    forms::TextBox& eerste;
    forms::TextBox& tweede;
    const char* vraag;
  };
  const Vergelijking vergelijkingen[] = {
      {v_.GebDatum, v_.DoopDatum, "Geboorte is na de doop !"},
      {v_.GebDatum, v_.OvlDatum, "Geboorte is na het overlijden !"},
      {v_.GebDatum, v_.BegrDatum, "Geboorte is na het begraven !"},
      {v_.DoopDatum, v_.OvlDatum, "Doop is na het overlijden !"},
      {v_.DoopDatum, v_.BegrDatum, "Doop is na het begraven !"},
      {v_.OvlDatum, v_.BegrDatum, "Overlijden is na het begraven !"},
  };
  for (const Vergelijking& v : vergelijkingen) {
    if (!VergelijkDatum(v.eerste.Text(), v.tweede.Text())) continue;
    if (forms::MsgBox(std::string(v.vraag) + "\r\nCorrigeren ?", forms::vbYesNo + forms::vbQuestion) == forms::vbYes) {
      v_.GebDatum.SetFocus();
      return false;
    }
  }
  return true;
}

// A person who is their own parent would be their own child: the family
// tree would turn in a circle.
bool PersoonOpslaan::NietEigenOuder() {
  if (!HM().BestaandPers) return true;
  const int16_t eigen = Getal(v_.RecordNr.Caption());
  if (Getal(v_.RecordNrPa.Text()) == eigen) {
    forms::MsgBox("Een persoon kan niet de eigen vader zijn", forms::vbExclamation);
    v_.RecordNrPa.SetFocus();
    return false;
  }
  if (Getal(v_.RecordNrMa.Text()) == eigen) {
    forms::MsgBox("Een persoon kan niet de eigen moeder zijn", forms::vbExclamation);
    v_.RecordNrMa.SetFocus();
    return false;
  }
  return true;
}

// Asked before anything is written, the links to the parents included.
bool PersoonOpslaan::AndereTekensToegestaan() {
  if (!HM().BestaandPers) return true;
  PersoonMV77 persoon;
  // The last step reads the person again, and says so when it cannot.
  if (!persoon.Lees(Getal(v_.RecordNr.Caption()))) return true;
  struct TekstVeld {
    const char* sleutel;
    const char* naam;
    forms::TextBox& box;
  };
  const TekstVeld teksten[] = {{"Voornaam", "Voornaam", v_.VoorNm},
                               {"Achternaam", "Achternaam", v_.AchterNm},
                               {"Beroep", "Beroep", v_.BeroepTekst},
                               {"DoopReligie", "Religie", v_.ReligieCode}};
  std::vector<AndersOpgeslagenVeld> velden;
  for (const TekstVeld& t : teksten) {
    velden.push_back({t.naam, &t.box, persoon.AndersOpgeslagen(t.sleutel, t.box.Text())});
  }
  return AndersOpslaanToegestaan(velden);
}

bool PersoonOpslaan::OudersRelatie() {
  const int16_t vader = Getal(v_.RecordNrPa.Text());
  const int16_t moeder = Getal(v_.RecordNrMa.Text());
  if (rt::Trim(v_.RelNrOuders.Text()).empty() && (vader != 0 || moeder != 0)) {
    // The last relation in use as counted, not as the counter says: a new
    // relation goes right after it also where the counter is too high. A
    // file that cannot be counted gets no new relation.
    const int16_t bekend = RelatieMV77().AantalRecords();
    const int16_t relatie = MaakRelatie(vader, moeder);
    if (relatie == 0) {
      v_.RecordNrPa.SetFocus();
      return false;
    }
    if (bekend > 0 && relatie > bekend) koppelingen_.push_back("Relatie " + rt::CStr(relatie) + " is aangemaakt");
    v_.RelNrOuders.SetText(NrTekst(relatie));
  }

  const int16_t nr = Getal(v_.RelNrOuders.Text());
  if (nr < 1) return true;
  HM().RelNr = nr;
  RelatieMV77 relatie;
  if (!relatie.Lees(nr)) {
    forms::MsgBox("Fout bij het lezen van Relatie" + rt::Str(nr), forms::vbExclamation);
    v_.RelNrOuders.SetFocus();
    return false;
  }
  if (vader != relatie.ManNr()) {
    forms::MsgBox("Vader komt niet voor in Relatie" + rt::Str(nr), forms::vbExclamation);
    v_.RecordNrPa.SetFocus();
    return false;
  }
  if (moeder != relatie.VrouwNr()) {
    forms::MsgBox("Moeder komt niet voor in Relatie" + rt::Str(nr), forms::vbExclamation);
    v_.RecordNrMa.SetFocus();
    return false;
  }
  return true;
}

// A new person takes the first free record only now: a relation made for
// the parents may have given a parent a continuation record at the number
// that was free when the window opened.
bool PersoonOpslaan::NummerBekend() {
  if (HM().BestaandPers) {
    persoonNr_ = Getal(v_.RecordNr.Caption());
    return true;
  }
  const int16_t laatste = PersoonMV77().AantalRecords();
  if (laatste == 0) {
    forms::MsgBox(kGeenNieuwePersoon, forms::vbExclamation);
    return false;
  }
  persoonNr_ = static_cast<int16_t>(laatste + 1);
  v_.RecordNr.SetCaption(NrTekst(persoonNr_));
  return true;
}

bool PersoonOpslaan::KoppelOuders() {
  const int16_t oud = Getal(v_.OudeOuders);
  const int16_t nieuw = Getal(v_.RelNrOuders.Text());
  if (nieuw == oud) return true;
  if (oud > 0 && forms::MsgBox("Moet de koppeling met de ouders verbroken worden ?",
                               forms::vbYesNo + forms::vbQuestion) != forms::vbYes) {
    HerstelOuders();
    return false;
  }
  // The move checks the new parents' table before it takes the person out
  // of the old one, so a refusal leaves the person where it was.
  const int16_t van = OudeRelatieMetKind(oud, persoonNr_);
  if (!VerplaatsKind(persoonNr_, van, nieuw)) {
    if (nieuw > 0) {
      forms::MsgBox("Fout bij het koppelen aan de ouders", forms::vbExclamation);
    } else {
      forms::MsgBox("Fout bij het verbreken van de koppeling met de ouders", forms::vbExclamation);
      HerstelOuders();
    }
    return false;
  }
  if (van > 0) koppelingen_.push_back("Verwijderd uit de kinderen van relatie " + rt::CStr(van));
  if (nieuw > 0) koppelingen_.push_back("Toegevoegd aan de kinderen van relatie " + rt::CStr(nieuw));
  // Should the person record then fail to be written, a second save starts
  // from the links as they now are.
  v_.OudeOuders = rt::CStr(nieuw);
  return true;
}

void PersoonOpslaan::HerstelOuders() {
  v_.RelNrOuders.SetText(NrTekst(Getal(v_.OudeOuders)));
  v_.RelNrOuders_Verlaten();
  v_.OudeOuders = rt::CStr(Getal(v_.RelNrOuders.Text()));
  v_.RelNrOuders.SetFocus();
}

void PersoonOpslaan::SchrijfPersoon() {
  Hoofdmodule& hm = HM();
  PersoonMV77 persoon;
  hm.PersNr = persoonNr_;
  const bool nieuw = !hm.BestaandPers;
  if (nieuw) {
    if (!persoon.Nieuw(persoonNr_)) return MeldFout("Fout bij het schrijven van het Persoonsrecord");
    hm.BestaandPers = Waar;
  }
  bool gelezen = persoon.Lees(persoonNr_);
  if (gelezen) {
    // A sex the DOS program left blank shows as "O" (unknown) and stays
    // blank when it is passed: the file tells the two apart.
    if (nieuw || v_.Geslacht.Text() != persoon.Geslacht()) persoon.Zet("Geslacht", v_.Geslacht.Text());
    const std::pair<const char*, std::string> velden[] = {
        {"Voornaam", v_.VoorNm.Text()},          {"Achternaam", v_.AchterNm.Text()},
        {"GebCorr", v_.GebCorr.Text()},          {"GebDatum", v_.GebDatum.Text()},
        {"GebPlaats", v_.GebPltsNr.Caption()},   {"DoopDatum", v_.DoopDatum.Text()},
        {"DoopPlaats", v_.DoopPltsNr.Caption()}, {"DoopReligie", v_.ReligieCode.Text()},
        {"OvlCorr", v_.OvlCorr.Text()},          {"OvlDatum", v_.OvlDatum.Text()},
        {"OvlPlaats", v_.OvlPltsNr.Caption()},   {"BegrCrem", v_.BegrLabel.Caption() == "Begraven" ? "0" : "1"},
        {"BegrDatum", v_.BegrDatum.Text()},      {"BegrPlaats", v_.BegrPltsNr.Caption()},
        {"Beroep", v_.BeroepTekst.Text()},       {"Ouders", v_.RelNrOuders.Text()},
    };
    for (const auto& [sleutel, waarde] : velden) persoon.Zet(sleutel, waarde);
    hm.PersNr = persoonNr_;
  }
  if (!gelezen || !persoon.Schrijf()) {
    hm.PersNr = -1;
    hm.BufPersNr = -1;
    return MeldFout("Fout bij het schrijven van het Persoonsrecord");
  }
  v_.Sluit();
}

void PersoonOpslaan::MeldFout(const std::string& tekst) {
  std::string melding = tekst;
  if (!koppelingen_.empty()) melding += "\r\nWel opgeslagen:";
  for (const std::string& koppeling : koppelingen_) melding += "\r\n" + koppeling;
  forms::MsgBox(melding, forms::vbOKOnly);
}
