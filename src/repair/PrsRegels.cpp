/*
 * Checks one person record at a time for the findings that PrsOpties switches on: dates out of
 * order, a lifespan over 100 years, a parent older than the child or under 18 at the birth, a
 * parent relation that does not list the person, and own relations that do not name the person.
 * Continuation records and unreadable records give no findings. One PersoonMV77 holds the person
 * and then each parent in turn.
 */
#include "repair/PrsRegels.h"

#include <algorithm>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "repair/DatumParen.h"

namespace {

constexpr int kMaxLeeftijd = 100;
constexpr int kMinLeeftijdOuder = 18;

// The year of birth, or of baptism when the birth year is missing.
int16_t GeboorteJaar(const PersoonMV77& persoon) {
  return persoon.GebJaar() != 0 ? persoon.GebJaar() : persoon.DoopJaar();
}

using Datum = OpgeslagenDatum<PersoonMV77>;
constexpr Datum kGeboorte{&PersoonMV77::GebDagMaand, &PersoonMV77::GebJaar};
constexpr Datum kDoop{&PersoonMV77::DoopDagMaand, &PersoonMV77::DoopJaar};
constexpr Datum kOverlijden{&PersoonMV77::OvDagMaand, &PersoonMV77::OvJaar};
constexpr Datum kBegrafenis{&PersoonMV77::BegrDagMaand, &PersoonMV77::BegrJaar};

constexpr DatumPaar<PersoonMV77> kDatumParen[] = {
    {kGeboorte, kDoop, ": Geboorte is na de doop"},
    {kGeboorte, kOverlijden, ": Geboorte is na het overlijden"},
    {kGeboorte, kBegrafenis, ": Geboorte is na het begraven"},
    {kDoop, kOverlijden, ": Doop is na het overlijden"},
    {kDoop, kBegrafenis, ": Doop is na het begraven"},
    {kOverlijden, kBegrafenis, ": Overlijden is na het begraven"},
};

// A parent's age at the child's birth; a parent who cannot be read or has
// no year of birth gives no finding.
void ControleerOuder(PersoonMV77& persoon, int16_t ouder, int kindJaar, const char* kindOuder, const char* jongeOuder,
                     std::vector<std::string>& bevindingen) {
  if (ouder <= 0 || !persoon.Lees(ouder)) return;
  int ouderJaar = GeboorteJaar(persoon);
  if (ouderJaar <= 0) return;
  // Example: a child born in 1850 with a father born in 1840 gives 10, which is under 18, so
  // jongeOuder is added. A father born in 1855 gives -5, so kindOuder is added.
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
  // Both values are taken before ControleerOuder reuses persoon to read the parents.
  const int16_t ouders = persoon.RelNrOuders();
  const int geboorte = GeboorteJaar(persoon);

  size_t voorDatums = bevindingen.size();
  // A person's date without parts reads with the date separator (GebDatum10).
  if (opties_.GebDoop) ControleerDatumParen(persoon, kDatumParen, HM().DatumSep, bevindingen);

  // Comparing with the size from before the date pairs limits this test to the date findings of
  // this call, so the age check runs only when those found nothing.
  if (opties_.MaxLeeftijd && opties_.GebDoop && bevindingen.size() == voorDatums) {
    // Example: born in 1790, with no death year and buried in 1895, gives 105 and a finding. With
    // neither year stored, einde is 0 and the difference is negative.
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
    // Slots start at 1, and the search covers slot 1 up to the count held to 0..29.
    auto eind = kinderen.begin() + 1 + std::clamp<int16_t>(aantal, 0, 29);
    if (std::find(kinderen.begin() + 1, eind, nr) == eind) bevindingen.emplace_back(": Kind komt niet voor bij ouders");
  }

  if (opties_.VerwijsRelaties) {
    Huwtab relaties{};
    int16_t aantal = persoon.VulHuwtab(nr, relaties);
    for (int i = 1; i <= std::clamp<int16_t>(aantal, 0, 5); ++i) {
      // An own relation that cannot be read gives no finding here.
      if (relatie.Lees(relaties[i]) && relatie.ManNr() != nr && relatie.VrouwNr() != nr) {
        bevindingen.push_back(": Persoon komt niet voor bij eigen relatie " + rt::CStr(relaties[i]));
      }
    }
  }
}
