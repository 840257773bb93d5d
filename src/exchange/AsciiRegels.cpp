#include "exchange/AsciiRegels.h"

#include "exchange/ExpBestand.h"
#include "exchange/ExpOpmerking.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVervolg.h"
#include "platform/runtime/Number.h"
#include "records/OpmEigenaar.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "text/Gezindte.h"

namespace {

const std::string kLeeg5(5, ' ');

std::string Rechts5(const std::string& tekst) {
  const std::string vol = "00000" + tekst;
  return vol.substr(vol.size() - 5);
}

std::string Kwalificatie(const std::string& corr) { return (corr + " ").substr(0, 1); }

std::string Plaats(int16_t code) { return AsciiNummer(code) + AsciiTekst(PlaatsMV77().Naam(code), 25); }

std::string Verwijzing(const Selectielijst& lijst, int16_t nr, int16_t aantal) {
  return InSelectie(lijst, nr, aantal) ? AsciiNummer(nr) : kLeeg5;
}

// A line and the remarks of its fields, which go to the remark file after
// each field.
class Regel {
 public:
  Regel(AsciiUitvoer& uit, std::string eigenaar, int16_t eerste, int16_t code)
      : uit_(uit), eigenaar_(std::move(eigenaar)), opmerkingen_(code, eerste) {}

  Regel& operator<<(const std::string& veld) {
    tekst_ += veld;
    return *this;
  }
  Regel& opm(std::initializer_list<int16_t> rubrieken) {
    for (int16_t rubriek : rubrieken) {
      SchrijfAsciiOpmerkingen(uit_.opmerkingen, uit_.log, eigenaar_, rubriek, opmerkingen_);
    }
    return *this;
  }
  const std::string& Tekst() const { return tekst_; }

 private:
  AsciiUitvoer& uit_;
  std::string eigenaar_;
  OpmEigenaar opmerkingen_;  // read once for all its fields
  std::string tekst_;
};

}  // namespace

std::string AsciiNummer(long nr) { return Rechts5(rt::CStr(nr)); }

std::string AsciiTekst(const std::string& tekst, int breedte) {
  return (tekst + std::string(static_cast<size_t>(breedte), ' ')).substr(0, static_cast<size_t>(breedte));
}

// Zero-padded, so that a date without a year (or before the year 1000)
// keeps every later field in its place.
std::string AsciiDatum(int32_t datum) {
  if (datum == 0) return std::string(8, ' ');
  const std::string cijfers = rt::CStr(datum);
  return cijfers.size() >= 8 ? cijfers : std::string(8 - cijfers.size(), '0') + cijfers;
}

void SchrijfAsciiOpmerkingen(ExpBestand& opmerkingen, ExpBestand& log, const std::string& eigenaar, int16_t rubriek,
                             OpmEigenaar& bron) {
  const std::string breuk = VoorElkeOpmRegel(bron, rubriek, [&](int16_t r, const std::string& tekst) {
    return opmerkingen.Regel(Rechts5(eigenaar) + AsciiNummer(rubriek) + AsciiNummer(r) + tekst);
  });
  if (!breuk.empty()) log.Regel(OpmKettingBreuk(eigenaar, breuk, bron.Eerste()));
}

void AsciiPersoonsregel(int16_t nr, AsciiUitvoer& uit) {
  PersoonMV77 p;
  if (!p.Lees(nr) || p.IsVolgRecord()) {
    uit.personen.Regel("");
    return;
  }
  const std::array<int16_t, 6> rel = ExpRelaties(p);
  const Selectielijst& relaties = GeselecteerdeRelaties();
  Regel r(uit, "P" + rt::CStr(nr), p.OpmRecord(), p.OpmCode());
  r << AsciiNummer(nr) << p.Geslacht().substr(0, 1);
  r << AsciiTekst(p.VoorNaamTrue(), 30);
  r.opm({2});
  r << AsciiTekst(p.AchterNaamTrue(), 25);
  r.opm({1, 4096});
  r << Kwalificatie(p.GebCorr()) << AsciiDatum(p.GebDatum());
  r.opm({8});
  r << Plaats(p.GebPlaatsNr());
  r.opm({4});
  r << AsciiDatum(p.DoopDatum());
  r.opm({32});
  r << Plaats(p.DoopPlaatsNr());
  r.opm({16});
  r << AsciiTekst(GezindteNaam(p.Religie()), 40);
  r.opm({64});
  r << Kwalificatie(p.OvlCorr()) << AsciiDatum(p.OvlDatum());
  r.opm({256});
  r << Plaats(p.OvlPlaatsNr());
  r.opm({128});
  r << (p.BegrCrem() == 1 ? "C" : "B") << AsciiDatum(p.BegrDatum());
  r.opm({1024});
  r << Plaats(p.BegrPlaatsNr());
  r.opm({512});
  r << AsciiTekst(p.beroep(), 30);
  r.opm({2048});
  r << Verwijzing(relaties, p.RelNrOuders(), uit.aantalRelaties);
  for (int i = 1; i <= 5; ++i) {
    if (rel[i] > 0) r << Verwijzing(relaties, rel[i], uit.aantalRelaties);
  }
  uit.personen.Regel(r.Tekst());
}

void AsciiRelatieregel(int16_t nr, AsciiUitvoer& uit) {
  RelatieMV77 rel;
  if (!rel.Lees(nr) || rel.IsVolgRecord()) {
    uit.relaties.Regel("");
    return;
  }
  const std::array<int16_t, 30> kind = ExpKinderen(rel);
  const Selectielijst& personen = GeselecteerdePersonen();
  const auto persoon = [&](int16_t p) { return p < 1 ? kLeeg5 : Verwijzing(personen, p, uit.aantalPersonen); };
  Regel r(uit, "R" + rt::CStr(nr), rel.OpmRecord(), rel.OpmCode());
  r << AsciiNummer(nr) << persoon(rel.ManNr()) << persoon(rel.VrouwNr());
  for (int i = 1; i <= 29; ++i) r << persoon(kind[i]);
  r << AsciiDatum(rel.OtrDatum());
  r.opm({-2});
  r << Plaats(rel.OtrPlaatsNr());
  r.opm({-1});
  const int16_t soort = rel.HuwSwPs();
  r << rt::CStr(soort == 1 || soort == 2 ? soort : 0) << Kwalificatie(rel.HuwCorr()) << AsciiDatum(rel.WHuwDatum());
  r.opm({-8});
  r << Plaats(rel.WetHuwPlaatsNr());
  r.opm({-4});
  r << AsciiTekst(GezindteNaam(rel.HuwSoort()), 40) << (rel.KHuwSch() == 1 ? "1" : "0");
  r << AsciiDatum(rel.KHuwDatum());
  r.opm({-64});
  r << Plaats(rel.KHuwPlaatsNr());
  r.opm({-32});
  r << AsciiTekst(GezindteNaam(rel.Religie()), 40);
  uit.relaties.Regel(r.Tekst());
}
