// The four check reports over a consistent set (FamilieSet.h) at three
// sizes, each beside its limit: the records the check reads (each record of
// its file and the records its rules need: the parents' relation, father,
// mother and own relations of a person; the partners and children of a
// relation; every person and relation for the use of the places; the owner
// of a remark), read raw, and the report written with one write. Run by
// hand:
//   build/bench/controle_bench
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "BenchMap.h"
#include "FamilieSet.h"
#include "Grens.h"
#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "repair/ControleRapport.h"
#include "repair/OpmRegels.h"
#include "repair/PltsRegels.h"
#include "repair/PrsRegels.h"
#include "repair/RelRegels.h"

namespace {

constexpr const char* kRapport = "BENCH.TMP";

template <records::Bestand gecontroleerd, class Regels, class... Opties>
void Rapport(const bench::BenchMap& map) {
  const ControleSoort soort{"Controle", kRapport, "Geen data", "Record ", true, gecontroleerd};
  Regels regels{Opties{}...};
  RapportResultaat r = SchrijfControleRapport(map.Tijdelijk(kRapport), soort, {{"Optie: ", true}}, regels, [](int) {});
  if (r.uitkomst != RapportUitkomst::Geschreven) std::abort();
}

// Person nr, and what the rules read for it with every option on.
void LeesPersoonscontrole(bench::Grens& grens, int16_t nr) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  bench::LeesPersoon(grens, nr, false, false);
  if (!persoon.Lees(nr) || persoon.IsVolgRecord()) return;
  const int16_t ouders = persoon.RelNrOuders();
  if (ouders > 0) {
    bench::LeesRelatie(grens, ouders, false, false);
    if (relatie.Lees(ouders)) {
      grens.Lees(1, relatie.ManNr());
      grens.Lees(1, relatie.VrouwNr());
    }
  }
  Huwtab relaties{};
  const int16_t aantal = persoon.VulHuwtab(nr, relaties);
  for (int i = 1; i <= aantal && i <= 5; ++i) grens.Lees(2, relaties[i]);
}

// Relation nr, its partners with their continuation records, and its
// children.
void LeesRelatiecontrole(bench::Grens& grens, int16_t nr) {
  RelatieMV77 relatie;
  bench::LeesRelatie(grens, nr, false, false);
  if (!relatie.Lees(nr) || relatie.IsVolgRecord()) return;
  bench::LeesPersoon(grens, relatie.ManNr(), false, false);
  bench::LeesPersoon(grens, relatie.VrouwNr(), false, false);
  Kindtab kinderen{};
  const int16_t aantal = relatie.VulKindtab(nr, kinderen);
  for (int i = 1; i <= aantal && i <= 29; ++i) grens.Lees(1, kinderen[i]);
}

void Controle(benchmark::State& state, const std::function<void(const bench::BenchMap&)>& rapport,
              const std::function<void(bench::Grens&)>& lees) {
  const bench::BenchMap& map = bench::FamilieSetVan(static_cast<int>(state.range(0)));
  bench::Vergelijk(
      state, [&] { rapport(map); },
      [&](bench::Grens& grens) {
        lees(grens);
        grens.Uitvoer(map.Tijdelijk(kRapport));
      });
}

void Persoonsbestand(benchmark::State& state) {
  Controle(state, Rapport<records::Bestand::Personen, PrsRegels, PrsOpties>, [](bench::Grens& grens) {
    const int16_t laatste = PersoonMV77().AantalRecords();
    for (int nr = 2; nr <= laatste; ++nr) LeesPersoonscontrole(grens, static_cast<int16_t>(nr));
  });
}

void Relatiebestand(benchmark::State& state) {
  Controle(state, Rapport<records::Bestand::Relaties, RelRegels, RelOpties>, [](bench::Grens& grens) {
    const int16_t laatste = RelatieMV77().AantalRecords();
    for (int nr = 2; nr <= laatste; ++nr) LeesRelatiecontrole(grens, static_cast<int16_t>(nr));
  });
}

void Plaatsbestand(benchmark::State& state) {
  Controle(state, Rapport<records::Bestand::Plaatsen, PltsRegels, PltsOpties>, [](bench::Grens& grens) {
    const auto alle = [&grens](int bestand, int laatste) {
      for (int nr = 2; nr <= laatste; ++nr) grens.Lees(bestand, static_cast<int16_t>(nr));
    };
    alle(4, PlaatsMV77().AantalRecords());
    alle(1, PersoonMV77().AantalRecords());
    alle(2, RelatieMV77().AantalRecords());
  });
}

void Opmerkingenbestand(benchmark::State& state) {
  Controle(state, Rapport<records::Bestand::Opmerkingen, OpmRegels>, [](bench::Grens& grens) {
    OpmMV77 opm;
    const int16_t laatste = opm.AantalRecords();
    for (int nr = 2; nr <= laatste; ++nr) {
      HM().OpmNr = static_cast<int16_t>(nr);
      grens.Lees(3, HM().OpmNr);
      if (!opm.Lees() || opm.Rubriek() == 0) continue;
      grens.Lees(opm.Rubriek() < 0 ? 2 : 1, opm.BijRecord());
    }
  });
}

void Grootten(benchmark::internal::Benchmark* b) {
  for (int personen : bench::kGrootten) b->Arg(personen);
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
}

BENCHMARK(Persoonsbestand)->Apply(Grootten);
BENCHMARK(Relatiebestand)->Apply(Grootten);
BENCHMARK(Plaatsbestand)->Apply(Grootten);
BENCHMARK(Opmerkingenbestand)->Apply(Grootten);

}  // namespace

int main(int argc, char** argv) { return bench::Hoofd(argc, argv); }
