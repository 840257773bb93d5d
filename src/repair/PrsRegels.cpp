#include "repair/PrsRegels.h"

#include <algorithm>

#include "dates/Datum.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"

namespace {

constexpr int kMaxLeeftijd = 100;
constexpr int kMinLeeftijdOuder = 18;

// The year of birth, or of baptism when the birth year is missing.
int16_t GeboorteJaar(const PersoonMV77& persoon) {
  return persoon.GebJaar() != 0 ? persoon.GebJaar() : persoon.DoopJaar();
}

// Each pair of dates of one person in order, with the finding when the
// first is later than the second.
struct DatumPaar {
  std::string (PersoonMV77::*eerste)() const;
  std::string (PersoonMV77::*tweede)() const;
  const char* melding;
};

constexpr DatumPaar kDatumParen[] = {
    {&PersoonMV77::GebDatum10, &PersoonMV77::DoopDatum10, ": Geboorte is na de doop"},
    {&PersoonMV77::GebDatum10, &PersoonMV77::OvlDatum10, ": Geboorte is na het overlijden"},
    {&PersoonMV77::GebDatum10, &PersoonMV77::BegrDatum10, ": Geboorte is na het begraven"},
    {&PersoonMV77::DoopDatum10, &PersoonMV77::OvlDatum10, ": Doop is na het overlijden"},
    {&PersoonMV77::DoopDatum10, &PersoonMV77::BegrDatum10, ": Doop is na het begraven"},
    {&PersoonMV77::OvlDatum10, &PersoonMV77::BegrDatum10, ": Overlijden is na het begraven"},
};

// A parent's age at the child's birth; a parent who cannot be read or has
// no year of birth gives no finding.
void ControleerOuder(PersoonMV77& persoon, int16_t ouder, int kindJaar, const char* kindOuder, const char* jongeOuder,
                     std::vector<std::string>& bevindingen) {
  if (ouder <= 0 || !persoon.Lees(ouder)) return;
  int ouderJaar = GeboorteJaar(persoon);
  if (ouderJaar <= 0) return;
  int verschil = kindJaar - ouderJaar;
  if (verschil < 0) {
    bevindingen.emplace_back(kindOuder);
  } else if (verschil < kMinLeeftijdOuder) {
    bevindingen.emplace_back(jongeOuder);
  }
}

}  // namespace

int16_t PrsRegels::AantalRecords() { return PersoonMV77().AantalRecords(); }

void PrsRegels::Controleer(int16_t nr, std::vector<std::string>& bevindingen) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  if (!persoon.Lees(nr) || persoon.IsVolgRecord() == Waar) return;
  const int16_t ouders = persoon.RelNrOuders();
  const int geboorte = GeboorteJaar(persoon);

  size_t voorDatums = bevindingen.size();
  if (opties_.GebDoop) {
    for (const DatumPaar& paar : kDatumParen) {
      if (VergelijkDatum((persoon.*paar.eerste)(), (persoon.*paar.tweede)()) == Waar) {
        bevindingen.emplace_back(paar.melding);
      }
    }
  }

  if (opties_.MaxLeeftijd && opties_.GebDoop && bevindingen.size() == voorDatums) {
    int einde = persoon.OvJaar() != 0 ? persoon.OvJaar() : persoon.BegrJaar();
    if (geboorte > 0 && einde - geboorte > kMaxLeeftijd) bevindingen.emplace_back(": Leeftijd is meer dan 100 jaar");
  }

  if (opties_.LeeftijdOuders && geboorte > 0) {
    int16_t vader = 0;
    int16_t moeder = 0;
    if (ouders > 0) {
      if (relatie.Lees(ouders)) {
        vader = relatie.ManNr();
        moeder = relatie.VrouwNr();
      } else {
        bevindingen.emplace_back(": Verwijzing naar ouders klopt niet");
      }
    }
    ControleerOuder(persoon, vader, geboorte, ": Kind is ouder dan vader",
                    ": Leeftijd vader bij geboorte is minder dan 18 jaar", bevindingen);
    ControleerOuder(persoon, moeder, geboorte, ": Kind is ouder dan moeder",
                    ": Leeftijd moeder bij geboorte is minder dan 18 jaar", bevindingen);
  }

  if (opties_.VerwijsOuders && ouders > 0 && relatie.Lees(ouders)) {
    Kindtab kinderen{};
    int16_t aantal = relatie.VulKindtab(ouders, kinderen);
    auto eind = kinderen.begin() + 1 + std::clamp<int16_t>(aantal, 0, 29);
    if (std::find(kinderen.begin() + 1, eind, nr) == eind) bevindingen.emplace_back(": Kind komt niet voor bij ouders");
  }

  if (opties_.VerwijsRelaties) {
    Huwtab relaties{};
    int16_t aantal = persoon.VulHuwtab(nr, relaties);
    for (int i = 1; i <= std::clamp<int16_t>(aantal, 0, 5); ++i) {
      if (relatie.Lees(relaties[i]) && relatie.ManNr() != nr && relatie.VrouwNr() != nr) {
        bevindingen.push_back(": Persoon komt niet voor bij eigen relatie " + rt::CStr(relaties[i]));
      }
    }
  }
}
