// The export selection and the two exports of every person and relation of
// a consistent set (FamilieSet.h) at three sizes, each beside its limit: the
// records the export reads (each person and relation, their places and
// their remark chains), read raw, and the files it writes, written with one
// write each. Selecting everything reads no record: it is timed alone. Run
// by hand:
//   build/bench/export_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchMap.h"
#include "FamilieSet.h"
#include "Grens.h"
#include "exchange/AsciiRegels.h"
#include "exchange/ExpBestand.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExpSelectie.h"
#include "exchange/GedcomFam.h"
#include "exchange/GedcomUitvoer.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace {

// What "Kies Alles" and "Voeg toe" in both selection windows add.
void SelecteerAlles() {
  WisSelectie();
  VoegReeksToe(GeselecteerdePersonen(), 2, PersoonMV77().AantalRecords());
  VoegReeksToe(GeselecteerdeRelaties(), 2, RelatieMV77().AantalRecords());
}

void Open(ExpBestand& bestand, const std::string& pad) {
  if (!bestand.Open(pad)) std::abort();
}

void Sluit(ExpBestand& bestand) {
  if (!bestand.Sluit()) std::abort();
}

// The run of the GEDCOM export window between opening and closing its files.
void GedcomExport(const bench::BenchMap& map) {
  ExpBestand ged;
  ExpVerslag log;
  Open(ged, map.Tekst("BENCH.GED"));
  Open(log, map.Tekst("GEDCOM.LOG"));
  SchrijfGedcomKop(ged, log, map.Tekst("BENCH.GED"));
  for (int k = 0; GeselecteerdePersonen()[k] > 0; ++k) SchrijfGedcomPersoon(GeselecteerdePersonen()[k], ged, log);
  for (int k = 0; GeselecteerdeRelaties()[k] > 0; ++k) SchrijfGedcomFamilie(GeselecteerdeRelaties()[k], ged, log);
  SchrijfGedcomTrailer(ged);
  Sluit(ged);
  Sluit(log);
}

// The run of the ASCII export window between opening and closing its files.
void AsciiExport(const bench::BenchMap& map) {
  ExpBestand prs, rlt, opm;
  ExpVerslag log;
  Open(prs, map.Tekst("BENCH_PRS.TXT"));
  Open(rlt, map.Tekst("BENCH_RLT.TXT"));
  Open(opm, map.Tekst("BENCH_OPM.TXT"));
  Open(log, map.Tekst("EXPORT.LOG"));
  AsciiUitvoer uit{prs, rlt, opm, log, TelSelectie(GeselecteerdePersonen()), TelSelectie(GeselecteerdeRelaties())};
  for (int k = 0; GeselecteerdePersonen()[k] > 0; ++k) AsciiPersoonsregel(GeselecteerdePersonen()[k], uit);
  for (int k = 0; GeselecteerdeRelaties()[k] > 0; ++k) AsciiRelatieregel(GeselecteerdeRelaties()[k], uit);
  Sluit(prs);
  Sluit(rlt);
  Sluit(opm);
  Sluit(log);
}

// Every selected person and relation with its places and remarks.
void LeesSelectie(bench::Grens& grens) {
  for (int k = 0; GeselecteerdePersonen()[k] > 0; ++k)
    bench::LeesPersoon(grens, GeselecteerdePersonen()[k], true, true);
  for (int k = 0; GeselecteerdeRelaties()[k] > 0; ++k)
    bench::LeesRelatie(grens, GeselecteerdeRelaties()[k], true, true);
}

void SelecteerAllesBench(benchmark::State& state) {
  bench::FamilieSetVan(static_cast<int>(state.range(0)));
  bench::Meet(state, SelecteerAlles);
  WisSelectie();
}

void GedcomExportBench(benchmark::State& state) {
  const bench::BenchMap& map = bench::FamilieSetVan(static_cast<int>(state.range(0)));
  SelecteerAlles();
  bench::Vergelijk(
      state, [&] { GedcomExport(map); },
      [&](bench::Grens& grens) {
        LeesSelectie(grens);
        grens.Uitvoer(map.Tekst("BENCH.GED"));
        grens.Uitvoer(map.Tekst("GEDCOM.LOG"));
      });
  WisSelectie();
}

void AsciiExportBench(benchmark::State& state) {
  const bench::BenchMap& map = bench::FamilieSetVan(static_cast<int>(state.range(0)));
  SelecteerAlles();
  bench::Vergelijk(
      state, [&] { AsciiExport(map); },
      [&](bench::Grens& grens) {
        LeesSelectie(grens);
        for (const char* naam : {"BENCH_PRS.TXT", "BENCH_RLT.TXT", "BENCH_OPM.TXT", "EXPORT.LOG"}) {
          grens.Uitvoer(map.Tekst(naam));
        }
      });
  WisSelectie();
}

void Grootten(benchmark::internal::Benchmark* b) {
  for (int personen : bench::kGrootten) b->Arg(personen);
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(SelecteerAllesBench)->Name("SelecteerAlles")->Apply(Grootten)->Iterations(9);
BENCHMARK(GedcomExportBench)->Name("GedcomExport")->Apply(Grootten)->Iterations(7);
BENCHMARK(AsciiExportBench)->Name("AsciiExport")->Apply(Grootten)->Iterations(7);

}  // namespace

int main(int argc, char** argv) { return bench::Hoofd(argc, argv); }
