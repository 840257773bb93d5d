// The person and relation cards of every record of a consistent set
// (FamilieSet.h) at three sizes, each beside its limit: the records the
// cards read (each record, its continuation record, its places and, for a
// relation, its partners), read raw, and the report written with one write.
// Run by hand:
//   build/bench/kaarten_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchMap.h"
#include "FamilieSet.h"
#include "Grens.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/PersoonsKaart.h"
#include "reports/lists/RelatieKaart.h"

namespace {

// The OK click of a card dialog for the whole file, without the viewer.
void Kaarten(const char* bestand, int16_t laatste, void (*schrijf)(int16_t)) {
  RapportUitvoer rapport(TijdelijkPad(bestand), RapportUitvoer::Kaarten);
  if (!rapport.Open()) std::abort();
  for (int nr = 2; nr <= laatste; ++nr) schrijf(static_cast<int16_t>(nr));
  if (!rapport.SluitGoed()) std::abort();
}

void Persoonskaarten(benchmark::State& state) {
  const bench::BenchMap& map = bench::FamilieSetVan(static_cast<int>(state.range(0)));
  const int16_t laatste = PersoonMV77().AantalRecords();
  bench::Vergelijk(
      state, [&] { Kaarten("PERS_KRT.TMP", laatste, &SchrijfPersoonsKaart); },
      [&](bench::Grens& grens) {
        for (int nr = 2; nr <= laatste; ++nr) bench::LeesPersoon(grens, static_cast<int16_t>(nr), true, false);
        grens.Uitvoer(map.Tijdelijk("PERS_KRT.TMP"));
      });
}

void Relatiekaarten(benchmark::State& state) {
  const bench::BenchMap& map = bench::FamilieSetVan(static_cast<int>(state.range(0)));
  const int16_t laatste = RelatieMV77().AantalRecords();
  bench::Vergelijk(
      state, [&] { Kaarten("REL_KRT.TMP", laatste, &SchrijfRelatieKaart); },
      [&](bench::Grens& grens) {
        RelatieMV77 relatie;
        for (int nr = 2; nr <= laatste; ++nr) {
          const auto n = static_cast<int16_t>(nr);
          bench::LeesRelatie(grens, n, true, false);
          if (!relatie.Lees(n)) continue;
          grens.Lees(1, relatie.ManNr());
          grens.Lees(1, relatie.VrouwNr());
        }
        grens.Uitvoer(map.Tijdelijk("REL_KRT.TMP"));
      });
}

void Grootten(benchmark::internal::Benchmark* b) {
  for (int personen : bench::kGrootten) b->Arg(personen);
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
}

BENCHMARK(Persoonskaarten)->Apply(Grootten);
BENCHMARK(Relatiekaarten)->Apply(Grootten);

}  // namespace

int main(int argc, char** argv) { return bench::Hoofd(argc, argv); }
