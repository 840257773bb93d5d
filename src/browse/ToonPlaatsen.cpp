#include "browse/ToonPlaatsen.h"

#include <algorithm>
#include <vector>

#include "base/Hoofdmodule.h"
#include "base/Tekenset.h"
#include "browse/VraagPlaatsnm.h"
#include "browse/VraagPlaatsnr.h"
#include "fields/AndersOpslaan.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"
#include "records/RecordInhoud.h"

namespace {

constexpr int16_t kEerstePlaats = 2;

// The name as it will read back once stored (the ellipsis as three dots),
// so that it is compared with the names of the file as they read: a name
// left as its place reads keeps the place's bytes.
std::string NaamNaOpslaan(const std::string& naam, const std::string& oudeNaam) {
  return rt::Trim(GelezenNaOpslaan(oudeNaam, naam));
}

int16_t AantalPlaatsen() { return PlaatsMV77().AantalRecords(); }

}  // namespace

ToonPlaatsen::ToonPlaatsen() : Form("ToonPlaatsen") {
  BackButton.Click = Bind(&ToonPlaatsen::BackButton_Click);
  OKButton.Click = Bind(&ToonPlaatsen::OKButton_Click);
  VorigeButton.Click = Bind(&ToonPlaatsen::VorigeButton_Click);
  VolgendeButton.Click = Bind(&ToonPlaatsen::VolgendeButton_Click);
  NaarNaamButton.Click = Bind(&ToonPlaatsen::NaarNaamButton_Click);
  NaarNrButton.Click = Bind(&ToonPlaatsen::NaarNrButton_Click);
}

void ToonPlaatsen::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Toon Plaatsen");
  BovensteNr = kEerstePlaats;
  gevuld_ = false;
}

// The window is activated again whenever a jump prompt above it closes; the
// page is filled only at the first showing, so that what the user typed is
// still there for the jump to save. The paging and jump handlers fill it
// themselves.
void ToonPlaatsen::Form_Activate() {
  if (gevuld_) return;
  gevuld_ = true;
  VulPagina();
}

// A row not read stays empty: on a disk that is gone only the first read
// error of the page is shown.
void ToonPlaatsen::VulPagina() {
  const records::BeperkLeesfoutMeldingen beperkt(records::kGetoondeLeesfouten);
  PlaatsMV77 plaats;
  int16_t n = plaats.AantalRecords();
  zonderAantal_ = records::AantalOnleesbaar(n, records::Bestand::Plaatsen);
  for (int i = 0; i < kRijen; ++i) {
    PlaatsnrTekst(i).SetText("");
    PlaatsnaamTekst(i).SetText("");
    ProvcodeTekst(i).SetText("");
    onvolledig_[i] = {};
    int r = BovensteNr + i;
    if (r > n) continue;
    auto nr = static_cast<int16_t>(r);
    PlaatsnrTekst(i).SetText(rt::CStr(nr));
    // A read that fails leaves the place key other than the place read.
    PlaatsnaamTekst(i).SetText(plaats.Naam(nr));
    bool gelezen = HM().BufPltsNr == nr;
    ProvcodeTekst(i).SetText(plaats.Prov(nr));
    gelezen = gelezen && HM().BufPltsNr == nr;
    if (!gelezen) onvolledig_[i] = {true, PlaatsnaamTekst(i).Text(), ProvcodeTekst(i).Text()};
  }
}

// A row that was not read whole when the page was filled is never written
// from what the window shows: its place is read again and only the boxes
// the user changed replace what the record holds. When that read fails the
// row is refused and named; the other rows are saved all the same. The
// rows to write are first read, each into its own buffer, so that the user
// is asked once about characters the DOS program wrote that a changed row
// would store otherwise, before any row is written.
ToonPlaatsen::Bewaard ToonPlaatsen::BewaarPagina() {
  if (zonderAantal_) return BewaarZonderAantal() ? Bewaard::Ja : Bewaard::Gestopt;
  std::vector<Rij> rijen;
  bool alles = true;
  for (int i = 0; i < kRijen; ++i) {
    Rij rij;
    rij.i = i;
    switch (LeesRij(rij)) {
      case RijStand::Ongewijzigd: break;
      case RijStand::Onleesbaar: alles = false; break;
      case RijStand::Gewijzigd: rijen.push_back(std::move(rij)); break;
    }
  }
  std::vector<AndersOpgeslagenVeld> anders;
  for (const Rij& rij : rijen) {
    const std::string nummer = " (" + rt::CStr(rij.nr) + ")";
    anders.push_back(
        {"Plaatsnaam" + nummer, &PlaatsnaamTekst(rij.i), rij.plaats.AndersOpgeslagen("Plaatsnaam", rij.naam)});
    anders.push_back(
        {"Provinciecode" + nummer, &ProvcodeTekst(rij.i), rij.plaats.AndersOpgeslagen("Provcode", rij.prov)});
  }
  if (!AndersOpslaanToegestaan(anders)) return Bewaard::Afgeslagen;

  for (Rij& rij : rijen) {
    if (ControleerDubbelePlaats(rij.gelezenNaam, rij.prov, rij.nr)) return Bewaard::Gestopt;
    if (rij.nr == 0) {
      rij.nr = static_cast<int16_t>(rij.plaats.AantalRecords() + 1);
      if (!rij.plaats.Nieuw(rij.nr)) return Bewaard::Gestopt;
      // Nieuw leaves the administration record in the buffer.
      rij.plaats.LeegPltsBuffer();
      // The row now names its place: saving the page again finds it
      // unchanged instead of adding it a second time.
      PlaatsnrTekst(rij.i).SetText(rt::CStr(rij.nr));
    }
    rij.plaats.Zet("Plaatsnaam", rij.naam);
    rij.plaats.Zet("Provcode", rij.prov);
    if (!rij.plaats.Schrijf(rij.nr)) return Bewaard::Gestopt;
    // The row shows its place as written (a row not read whole now read
    // whole), should the page stay for a later row.
    PlaatsnaamTekst(rij.i).SetText(rij.gelezenNaam);
    ProvcodeTekst(rij.i).SetText(rij.prov);
    onvolledig_[rij.i] = {};
  }
  return alles ? Bewaard::Ja : Bewaard::Gestopt;
}

// The name is given to Zet as the box shows it, so that a name left as it
// was read keeps its bytes; a name typed is compared with the file as it
// will read back once stored (the ellipsis as three dots).
ToonPlaatsen::RijStand ToonPlaatsen::LeesRij(Rij& rij) {
  rij.nr = static_cast<int16_t>(rt::Val(rt::Trim(PlaatsnrTekst(rij.i).Text())));
  rij.naam = rt::Trim(PlaatsnaamTekst(rij.i).Text());
  rij.prov = rt::Trim(ProvcodeTekst(rij.i).Text());
  const Onvolledig& onvolledig = onvolledig_[rij.i];
  if (onvolledig.ja) {
    const bool naamGewijzigd = PlaatsnaamTekst(rij.i).Text() != onvolledig.naam;
    const bool provGewijzigd = ProvcodeTekst(rij.i).Text() != onvolledig.prov;
    if (!naamGewijzigd && !provGewijzigd) return RijStand::Ongewijzigd;
    std::string oudeNaam, oudeProv;
    if (rij.plaats.NaamEnProv(rij.nr, oudeNaam, oudeProv) == records::Gelezen::Leesfout) {
      forms::MsgBox("Plaats " + rt::CStr(rij.nr) + " is niet opgeslagen: het Plaatsrecord kon niet worden gelezen",
                    forms::vbExclamation);
      return RijStand::Onleesbaar;
    }
    if (!naamGewijzigd) rij.naam = oudeNaam;
    if (!provGewijzigd) rij.prov = oudeProv;
    rij.gelezenNaam = NaamNaOpslaan(rij.naam, oudeNaam);
    return rij.gelezenNaam == oudeNaam && rij.prov == oudeProv ? RijStand::Ongewijzigd : RijStand::Gewijzigd;
  }
  const std::string oudeNaam = rij.plaats.Naam(rij.nr);
  rij.gelezenNaam = NaamNaOpslaan(rij.naam, oudeNaam);
  if (rij.gelezenNaam == oudeNaam && rij.prov == rij.plaats.Prov(rij.nr)) return RijStand::Ongewijzigd;
  return RijStand::Gewijzigd;
}

// Nothing typed into a page that showed no places is saved: the page is
// filled again, now with the places when they can be read.
bool ToonPlaatsen::BewaarZonderAantal() {
  for (int i = 0; i < kRijen; ++i) {
    if (!PlaatsnaamTekst(i).Text().empty() || !ProvcodeTekst(i).Text().empty()) {
      forms::MsgBox("De pagina is niet opgeslagen: het aantal plaatsen kon niet worden gelezen", forms::vbExclamation);
      VulPagina();
      return false;
    }
  }
  return true;
}

bool ToonPlaatsen::ControleerDubbelePlaats(const std::string& gezocht, const std::string& prov, int16_t nr) {
  // Every place is compared: on a disk that is gone only the first read
  // error is shown, not one a place.
  const records::BeperkLeesfoutMeldingen beperkt(records::kGetoondeLeesfouten);
  std::string code = rt::Trim(prov);
  PlaatsMV77 plaats;
  int16_t n = plaats.AantalRecords();
  for (int i = kEerstePlaats; i <= n; ++i) {
    auto ander = static_cast<int16_t>(i);
    if (ander == nr || plaats.Naam(ander) != gezocht) continue;
    std::string p = plaats.Prov(ander);
    std::string nummer = rt::CStr(ander);
    if (p == code) {
      forms::MsgBox("Plaatsnaam " + gezocht + " komt al voor met deze provinciecode (" + nummer + ")",
                    forms::vbExclamation);
      return true;
    }
    std::string vraag;
    if (code.empty()) {
      vraag = " komt al voor met provinciecode " + p + " (";
    } else if (p.empty()) {
      vraag = " komt al voor zonder provinciecode (";
    } else {
      vraag = " komt ook voor met provinciecode " + p + " (";
    }
    if (forms::MsgBox("Plaatsnaam " + gezocht + vraag + nummer + "). Corrigeren ?",
                      forms::vbYesNo + forms::vbExclamation) == forms::vbYes) {
      return true;
    }
  }
  return false;
}

void ToonPlaatsen::Verplaats(int16_t nieuw) {
  switch (BewaarPagina()) {
    case Bewaard::Ja: BovensteNr = nieuw; break;
    case Bewaard::Gestopt: break;
    // The user is correcting what was typed: filled from the file, the
    // page would lose it.
    case Bewaard::Afgeslagen: return;
  }
  VulPagina();
}

// The last page starts five places before the last one, so that it shows
// empty rows for new places.
void ToonPlaatsen::VolgendeButton_Click() {
  int n = AantalPlaatsen();
  int nieuw = BovensteNr + kRijen;
  if (nieuw > n) nieuw = n - 5;
  Verplaats(static_cast<int16_t>(std::max(nieuw, static_cast<int>(kEerstePlaats))));
}

void ToonPlaatsen::VorigeButton_Click() {
  Verplaats(static_cast<int16_t>(std::max(BovensteNr - kRijen, static_cast<int>(kEerstePlaats))));
}

template <class Prompt>
void ToonPlaatsen::Spring() {
  HM().BufPltsNr = 0;
  forms::get<Prompt>().Show(forms::vbModal);
  int16_t k = HM().BufPltsNr;
  if (k < 1) return VulPagina();
  int16_t n = AantalPlaatsen();
  Verplaats(k > n ? kEerstePlaats : std::max(k, kEerstePlaats));
}

void ToonPlaatsen::NaarNaamButton_Click() { Spring<VraagPlaatsnm>(); }

void ToonPlaatsen::NaarNrButton_Click() { Spring<VraagPlaatsnr>(); }

// A refused save keeps the window open with the user's texts for
// correction.
void ToonPlaatsen::OKButton_Click() {
  if (BewaarPagina() == Bewaard::Ja) forms::Unload(*this);
}

void ToonPlaatsen::BackButton_Click() { forms::Unload(*this); }
