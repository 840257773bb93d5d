// What the record classes cost beside the file input and output they make:
// a full-size data set filled and read back through the classes, and the
// same reads and writes done directly on the file bytes. Run by hand:
//   build/bench/records_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "VolleSet.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

const char* const kNamen[] = {"BENCH.PRS", "BENCH.RLT", "BENCH.OPM", "BENCH.PLT"};
const int kLengtes[] = {128, 64, 96, 27};

// A fresh directory holding the four files of a set, open on 1 to 4.
class Set {
 public:
  Set() {
    std::string patroon = (std::filesystem::temp_directory_path() / "mv77-bench-XXXXXX").string();
    pad_ = ::mkdtemp(patroon.data());
    open();
  }
  ~Set() {
    files::CloseAll();
    std::filesystem::remove_all(pad_);
  }
  void open() const {
    for (int i = 0; i < 4; ++i) files::OpenRandom(i + 1, pad_ + "/" + kNamen[i], kLengtes[i]);
  }
  std::string inhoud(int i) const {
    std::ifstream in(pad_ + "/" + kNamen[i], std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string pad_;
};

template <class F>
double seconden(F&& werk) {
  auto begin = std::chrono::steady_clock::now();
  werk();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The direct time beside the classes' time (the benchmark's own), and how
// many times the direct time the classes take.
void verslag(benchmark::State& state, double klassen, double direct) {
  state.counters["direct_ms"] = benchmark::Counter(direct * 1000, benchmark::Counter::kAvgIterations);
  state.counters["factor"] = direct > 0 ? klassen / direct : 0;
}

// Fills one set through the classes and one directly; the files must come
// out the same, byte for byte.
void Vullen(benchmark::State& state) {
  headless::HeadlessBackend gebruiker;  // any message box ends the run
  forms::SetBackend(&gebruiker);
  double klassen = 0, direct = 0;
  for (auto _ : state) {
    HM() = Hoofdmodule{};
    Set viaKlassen;
    double tijd = seconden(bench::VulViaKlassen);
    klassen += tijd;
    state.SetIterationTime(tijd);
    files::CloseAll();
    Set rechtstreeks;
    direct += seconden(bench::VulDirect);
    files::CloseAll();
    for (int i = 0; i < 4; ++i) {
      if (viaKlassen.inhoud(i) != rechtstreeks.inhoud(i)) {
        state.SkipWithError((std::string(kNamen[i]) + " differs between the two ways").c_str());
      }
    }
  }
  verslag(state, klassen, direct);
  forms::SetBackend(nullptr);
}

// Reads every record of a filled set back, through the classes and directly.
void Lezen(benchmark::State& state) {
  headless::HeadlessBackend gebruiker;
  forms::SetBackend(&gebruiker);
  HM() = Hoofdmodule{};
  Set set;
  bench::VulViaKlassen();
  double klassen = 0, direct = 0;
  for (auto _ : state) {
    long som = 0;
    double tijd = seconden([&] { som = bench::LeesViaKlassen(); });
    klassen += tijd;
    state.SetIterationTime(tijd);
    direct += seconden([&] { benchmark::DoNotOptimize(bench::LeesDirect()); });
    benchmark::DoNotOptimize(som);
  }
  verslag(state, klassen, direct);
  forms::SetBackend(nullptr);
}

BENCHMARK(Vullen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lezen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
