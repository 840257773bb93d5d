// The four check reports over a full-size data set (bench/VolleSet: 32,766
// persons, 16,000 relations with three children, 9,998 places, 30,000
// remark lines). Each benchmark's own time is the report's average; the
// counters give its best time in milliseconds and that time as a multiple of
// reading every record of the set once through the record classes
// ("x_lezen"), measured in the same run over the same bytes in memory: what
// a check costs beyond looking at each record once. Target: each report
// under 0.1 s. Run by hand:
//   build/bench/controle_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "VolleSet.h"
#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "platform/headless/HeadlessBackend.h"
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

std::filesystem::path gMap;

template <class F>
double seconden(F&& werk) {
  auto begin = std::chrono::steady_clock::now();
  werk();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BouwSet() {
  gMap = std::filesystem::temp_directory_path() / "mv77-controlebench";
  std::filesystem::remove_all(gMap);
  std::filesystem::create_directories(gMap);
  files::SetProgramDir(gMap.string());
  files::OpenRandom(1, "B.PRS", PersoonMV77::kLengte);
  files::OpenRandom(2, "B.RLT", RelatieMV77::kLengte);
  files::OpenRandom(3, "B.OPM", OpmMV77::kLengte);
  files::OpenRandom(4, "B.PLT", PlaatsMV77::kLengte);
  bench::VulViaKlassen();
}

// The best time of reading the whole set once, measured beside each report
// so that both see the same load on the machine.
double Lezen() {
  double beste = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 5; ++i) {
    long som = 0;
    beste = std::min(beste, seconden([&] { som = bench::LeesViaKlassen(); }));
    benchmark::DoNotOptimize(som);
  }
  return beste;
}

template <class Regels, class... Opties>
void Controle(benchmark::State& state) {
  const ControleSoort soort{"Controle", "BENCH.TMP", "Geen data", "Record ", true};
  const std::string pad = (gMap / "BENCH.TMP").string();
  double beste = std::numeric_limits<double>::infinity();
  double lezen = Lezen();
  for (auto _ : state) {
    beste = std::min(beste, seconden([&] {
                       Regels regels{Opties{}...};
                       RapportResultaat r = SchrijfControleRapport(pad, soort, {{"Optie: ", true}}, regels, [](int) {});
                       if (r.uitkomst != RapportUitkomst::Geschreven) state.SkipWithError("no report");
                     }));
  }
  state.counters["beste_ms"] = beste * 1000;
  lezen = std::min(lezen, Lezen());
  state.counters["lezen_ms"] = lezen * 1000;
  state.counters["x_lezen"] = beste / lezen;
  state.counters["rapport_kB"] = static_cast<double>(std::filesystem::file_size(pad)) / 1024;
}

BENCHMARK(Controle<PrsRegels, PrsOpties>)->Name("Persoonsbestand")->Unit(benchmark::kMillisecond);
BENCHMARK(Controle<RelRegels, RelOpties>)->Name("Relatiebestand")->Unit(benchmark::kMillisecond);
BENCHMARK(Controle<PltsRegels, PltsOpties>)->Name("Plaatsbestand")->Unit(benchmark::kMillisecond);
BENCHMARK(Controle<OpmRegels>)->Name("Opmerkingenbestand")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  headless::HeadlessBackend gebruiker;  // any message box ends the run
  forms::SetBackend(&gebruiker);
  BouwSet();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  files::CloseAll();
  std::filesystem::remove_all(gMap);
  forms::SetBackend(nullptr);
  return 0;
}
