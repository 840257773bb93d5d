/*
 * Checks one relation record at a time for the findings that RelOpties switches on. These are
 * marriage dates out of order, partners who cannot be read or do not list the relation, a partner
 * born after the marriage or less than 18 years before it, partners more than 15 years apart, and
 * children who cannot be read or name other parents. Continuation records and unreadable records
 * give no findings. One PersoonMV77 is reused for each partner and then for each child.
 */
#include "repair/RelRegels.h"

#include <algorithm>
#include <cstdlib>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "repair/DatumParen.h"

namespace {

constexpr int kMinLeeftijd = 18;
constexpr int kMaxVerschil = 15;

using Datum = OpgeslagenDatum<RelatieMV77>;
constexpr Datum kOndertrouw{&RelatieMV77::OtrDagMaand, &RelatieMV77::OtrJaar};
constexpr Datum kWettig{&RelatieMV77::WetHuwDagMaand, &RelatieMV77::WetHuwJaar};
constexpr Datum kKerkelijk{&RelatieMV77::KHuwDagMaand, &RelatieMV77::KHuwJaar};

constexpr DatumPaar<RelatieMV77> kDatumParen[] = {
    {kOndertrouw, kWettig, ": Ondertrouw is na wettig huwelijk"},
    {kOndertrouw, kKerkelijk, ": Ondertrouw is na het kerkelijk huwelijk"},
    {kWettig, kKerkelijk, ": Wettelijk huwelijk is na het kerkelijk huwelijk"},
};

struct Partner {
  int16_t nr;
  const char* onleesbaar;
  const char* naGeboren;
  const char* jong;
};

// Reads the partner and answers the partner's year of birth (0 when
// unknown); when melden, reports a partner who cannot be read or does not
// list the relation.
int16_t ControleerPartner(PersoonMV77& persoon, const Partner& partner, int16_t relatie, bool melden,
                          std::vector<std::string>& bevindingen) {
  // A missing partner gives year 0, which the age checks below skip.
  if (partner.nr <= 0) return 0;
  if (!persoon.Lees(partner.nr)) {
    if (melden) bevindingen.emplace_back(partner.onleesbaar);
    return 0;
  }
  int16_t jaar = persoon.GebJaar() != 0 ? persoon.GebJaar() : persoon.DoopJaar();
  // Without melden, the partner is still read, only for the year.
  if (!melden) return jaar;
  Huwtab relaties{};
  int16_t aantal = persoon.VulHuwtab(partner.nr, relaties);
  // Only slot 1 up to the count held to 0..5 is searched.
  auto eind = relaties.begin() + 1 + std::clamp<int16_t>(aantal, 0, 5);
  if (std::find(relaties.begin() + 1, eind, relatie) == eind) {
    bevindingen.push_back(": Relatie komt niet voor bij persoon " + rt::CStr(partner.nr));
  }
  return jaar;
}

void ControleerLeeftijd(const Partner& partner, int geboorte, int huwelijk, std::vector<std::string>& bevindingen) {
  if (geboorte <= 0) return;
  // Example: a marriage in 1820 and a birth in 1805 give 15, which is under 18, so the jong
  // message is added. A birth in 1825 gives -5, so naGeboren is added.
  int verschil = huwelijk - geboorte;
  if (verschil < 0) {
    bevindingen.emplace_back(partner.naGeboren);
  } else if (verschil < kMinLeeftijd) {
    bevindingen.emplace_back(partner.jong);
  }
}

}  // namespace

int16_t RelRegels::AantalRecords() { return RelatieMV77().AantalRecords(); }

void RelRegels::Controleer(int16_t nr, std::vector<std::string>& bevindingen) {
  RelatieMV77 relatie;
  PersoonMV77 persoon;
  if (!relatie.Lees(nr) || relatie.IsVolgRecord() == Waar) return;
  const Partner man{relatie.ManNr(), ": Verwijzing naar man klopt niet", ": Man is pas geboren na huwelijk !!",
                    ": Man jonger dan 18 jaar"};
  const Partner vrouw{relatie.VrouwNr(), ": Verwijzing naar vrouw klopt niet", ": Vrouw is pas geboren na huwelijk !!",
                      ": Vrouw jonger dan 18 jaar"};
  // The year of the legal marriage, else of the church marriage, else OtrJaar. When none is
  // stored, the year is 0 and the partner age checks are skipped.
  int huwelijk = relatie.WetHuwJaar();
  if (huwelijk == 0) huwelijk = relatie.KHuwJaar();
  if (huwelijk == 0) huwelijk = relatie.OtrJaar();

  // A relation's date without parts reads "  -  -    " (OtrDatum10).
  if (opties_.OtrTrouw) ControleerDatumParen(relatie, kDatumParen, "-", bevindingen);

  // Both partners are read even with VerwijsPartners off, because the age checks below use their
  // years.
  int16_t manJaar = ControleerPartner(persoon, man, nr, opties_.VerwijsPartners, bevindingen);
  int16_t vrouwJaar = ControleerPartner(persoon, vrouw, nr, opties_.VerwijsPartners, bevindingen);

  if (opties_.LeeftijdPartners && huwelijk > 0) {
    ControleerLeeftijd(man, manJaar, huwelijk, bevindingen);
    ControleerLeeftijd(vrouw, vrouwJaar, huwelijk, bevindingen);
  }

  // Example: partners born in 1790 and 1810 differ by 20 and give the finding; a difference of
  // exactly 15 does not.
  if (opties_.Leeftijdsverschil && manJaar > 0 && vrouwJaar > 0 && std::abs(manJaar - vrouwJaar) > kMaxVerschil) {
    bevindingen.emplace_back(": Leeftijdsverschil Partners is meer dan 15 jaar");
  }

  if (opties_.VerwijsKinderen) {
    Kindtab kinderen{};
    int16_t aantal = relatie.VulKindtab(nr, kinderen);
    for (int i = 1; i <= std::clamp<int16_t>(aantal, 0, 29); ++i) {
      int16_t kind = kinderen[i];
      // An unreadable child's message carries P before its number, while a readable child whose
      // parents' relation is another number gets the message without it.
      if (!persoon.Lees(kind)) {
        bevindingen.push_back(": Verwijzing naar kind (P" + rt::CStr(kind) + ") klopt niet");
      } else if (persoon.RelNrOuders() != nr) {
        bevindingen.push_back(": Verwijzing naar kind " + rt::CStr(kind) + " klopt niet");
      }
    }
  }
}
