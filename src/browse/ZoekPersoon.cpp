#include "browse/ZoekPersoon.h"

#include <algorithm>

#include "base/Hoofdmodule.h"
#include "base/ZoekVorm.h"
#include "browse/OKPersoon.h"
#include "browse/ZoekPrs.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/Vlag.h"

namespace {

constexpr int kVoorNaamBreedte = 30;
constexpr int kAchterNaamBreedte = 25;
constexpr int kVraag = forms::vbYesNo + forms::vbQuestion;

// A search name as a save would store it, upper case, cut to the width of
// its field. A trailing "*" (or an empty name) matches every name that
// begins with it; a blank typed before the "*" stays part of the name, so
// "jan *" finds Jan and Jan Willem, as the picker's filter does.
class ZoekNaam {
 public:
  ZoekNaam(const std::string& naam, int breedte) : breedte_(breedte) {
    tekst_ = rt::UCase(rt::Trim(rt::Left(ZoekVorm(naam), breedte)));
    if (!tekst_.empty() && tekst_.back() == '*') {
      tekst_.pop_back();
      ster_ = true;
    }
  }
  bool Leeg() const { return tekst_.empty() && !ster_; }
  bool Past(const std::string& naam) const {
    std::string groot = rt::UCase(naam);
    if (!ster_ && !tekst_.empty()) return groot == tekst_;
    groot.resize(std::max<size_t>(groot.size(), breedte_), ' ');
    return groot.compare(0, tekst_.size(), tekst_) == 0;
  }

 private:
  std::string tekst_;
  size_t breedte_;
  bool ster_ = false;
};

}  // namespace

int32_t ZoekPersoon() {
  // The picker exists once; opening it again would reset its page and filter.
  if (forms::isLoaded<ZoekPrs>()) return 0;
  Hoofdmodule& hm = HM();
  hm.PersNr = 0;
  hm.FilterAan = Onwaar;
  hm.FilterVoorNm.clear();
  hm.FilterAchterNm.clear();
  forms::get<ZoekPrs>().Show(forms::vbModal);
  hm.FilterAan = Onwaar;
  return hm.PersNr >= 1 ? hm.PersNr : 0;
}

int16_t ZoekPersoonOpNaam(std::string& Voornaam, std::string& Achternaam, std::string Geslacht) {
  PersoonMV77 persoon;
  int laatste = persoon.AantalRecords();
  ZoekNaam voornaam(Voornaam, kVoorNaamBreedte);
  ZoekNaam achternaam(Achternaam, kAchterNaamBreedte);
  if (voornaam.Leeg() && achternaam.Leeg()) return 0;

  for (int nr = 2; nr <= laatste; ++nr) {
    auto persNr = static_cast<int16_t>(nr);
    if (!persoon.Lees(persNr)) {
      if (forms::MsgBox("Doorgaan", kVraag) == forms::vbNo) return 0;
      continue;
    }
    if (persoon.IsVolgRecord() == Waar) continue;
    if (Geslacht != "*" && Geslacht != persoon.Geslacht()) continue;
    std::string gevondenVoornaam = persoon.VoorNaamTrue();
    std::string gevondenAchternaam = persoon.AchterNaamTrue();
    if (!voornaam.Past(gevondenVoornaam) || !achternaam.Past(gevondenAchternaam)) continue;
    if (BevestigPersoon(persNr, gevondenVoornaam, gevondenAchternaam)) {
      Voornaam = gevondenVoornaam;
      Achternaam = gevondenAchternaam;
      return persNr;
    }
    if (forms::MsgBox("Verder Zoeken ?", kVraag) == forms::vbNo) return 0;
  }
  forms::MsgBox("Persoon niet gevonden", forms::vbExclamation);
  return 0;
}

int16_t BevestigPersoon(int16_t Nr, const std::string& Voornaam, const std::string& Achternaam) {
  Hoofdmodule& hm = HM();
  hm.PersNr = Nr;
  hm.FilterVoorNm = Voornaam;
  hm.FilterAchterNm = Achternaam;
  forms::get<OKPersoon>().Show(forms::vbModal);
  return Vlag(hm.PersNr == Nr);
}
