// What the record classes cost for data sets of three sizes (the largest a
// full-size one), filled and read back, beside the same work done without them:
//   (a) the same reads and writes as one system call each, as the numbered
//       files made them when every record came from disk;
//   (b) the physical limit: the same bytes, built in memory, written with one
//       write per file, or read with one read per file into memory in use;
//   (c) the positional writes of the fill alone, with no reads;
//   (d) the same reads and writes made on the numbered files without the
//       classes: what the file layer costs, the classes' own work left out.
// Each benchmark runs at three sizes of the set; its own time is the
// classes' average; the counters give the median time of each way in
// milliseconds and the classes' median as a multiple of it, and a table at
// the end gives the growth with the size.
// Run by hand:
//   build/bench/records_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Grens.h"
#include "Toegang.h"
#include "VolleSet.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

const char* const kNamen[] = {"BENCH.PRS", "BENCH.RLT", "BENCH.OPM", "BENCH.PLT"};

// A fresh directory for the four files of a set.
class Set {
 public:
  Set() {
    std::string patroon = (std::filesystem::temp_directory_path() / "mv77-bench-XXXXXX").string();
    std::string map = ::mkdtemp(patroon.data());
    for (const char* naam : kNamen) paden_.push_back(map + "/" + naam);
  }
  ~Set() {
    files::CloseAll();
    std::filesystem::remove_all(std::filesystem::path(paden_[0]).parent_path());
  }
  Set(const Set&) = delete;
  Set& operator=(const Set&) = delete;

  // The files open on the numbers 1 to 4, as the record classes expect them.
  void open() const {
    for (int i = 0; i < 4; ++i) files::OpenRandom(i + 1, paden_[i], static_cast<int>(bench::kLengtes[i]));
  }
  const std::vector<std::string>& paden() const { return paden_; }
  std::string inhoud(int i) const {
    std::ifstream in(paden_[i], std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::vector<std::string> paden_;
};

template <class F>
double seconden(F&& werk) {
  auto begin = std::chrono::steady_clock::now();
  werk();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The times of one way, by counter name.
struct Beste {
  explicit Beste(const char* n) : naam(n) {}
  const char* naam;
  std::vector<bench::Tijd> tijden;

  template <class F>
  double meet(F&& werk) {
    const bench::Tijd deze = bench::Tijdsduur(werk);
    tijden.push_back(deze);
    return deze.wand;
  }
  double tijd() const { return mediaan(&bench::Tijd::wand); }
  double cpuTijd() const { return mediaan(&bench::Tijd::cpu); }
  double mediaan(double bench::Tijd::*deel) const {
    std::vector<double> t;
    for (const bench::Tijd& deze : tijden) t.push_back(deze.*deel);
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
  }
};

// The classes beside each other way; the physical limit (b) is the one the
// table at the end shows.
void verslag(benchmark::State& state, const Beste& klassen, std::initializer_list<Beste> andere) {
  state.counters["personen"] = static_cast<double>(state.range(0));
  state.counters["ms"] = klassen.tijd() * 1000;
  state.counters["cpu_ms"] = klassen.cpuTijd() * 1000;
  for (const Beste& ander : andere) {
    state.counters[std::string(ander.naam) + "_ms"] = ander.tijd() * 1000;
    state.counters[std::string("x_") + ander.naam] = klassen.tijd() / ander.tijd();
    if (std::string(ander.naam) == "b_grens") {
      state.counters["grens_ms"] = ander.tijd() * 1000;
      state.counters["grens_cpu_ms"] = ander.cpuTijd() * 1000;
    }
  }
}

// The set filled through the classes and in the other ways; all must leave
// the same bytes.
void Vullen(benchmark::State& state) {
  headless::HeadlessBackend gebruiker;  // any message box ends the run
  forms::SetBackend(&gebruiker);
  bench::ZetOmvang(static_cast<int>(state.range(0)));
  Beste klassen{"klassen"}, a{"a_systeem"}, b{"b_grens"}, c{"c_schrijven"}, d{"d_laag"};
  for (auto _ : state) {
    HM() = Hoofdmodule{};
    Set viaKlassen;
    viaKlassen.open();
    state.SetIterationTime(klassen.meet(bench::VulViaKlassen));
    files::CloseAll();

    Set systeem;
    a.meet([&] {
      bench::Systeemaanroepen via(systeem.paden());
      bench::VulDirect(via);
    });
    bench::Opname opname;
    bench::VulDirect(opname);
    Set grens;
    b.meet([&] { bench::SchrijfInEens(grens.paden(), opname); });
    Set schrijven;
    c.meet([&] { opname.Herhaal(schrijven.paden()); });
    Set laag;
    laag.open();
    d.meet([&] {
      bench::GenummerdeBestanden via;
      bench::VulDirect(via);
    });
    files::CloseAll();

    for (int i = 0; i < 4; ++i) {
      std::string verwacht = viaKlassen.inhoud(i);
      if (systeem.inhoud(i) != verwacht || grens.inhoud(i) != verwacht || schrijven.inhoud(i) != verwacht ||
          laag.inhoud(i) != verwacht) {
        state.SkipWithError((std::string(kNamen[i]) + " differs between the ways").c_str());
      }
    }
  }
  verslag(state, klassen, {a, b, c, d});
  forms::SetBackend(nullptr);
}

// Every record of a filled set read back with the set open, as the program
// reads it for every report and check: through the classes, on the numbered
// files without them, with a system call per record and with one read per
// file. Beside it, the time to open the set, which loads its files into
// memory, and to read it back once right after opening, when the memory is
// touched for the first time.
void Lezen(benchmark::State& state) {
  headless::HeadlessBackend gebruiker;
  forms::SetBackend(&gebruiker);
  bench::ZetOmvang(static_cast<int>(state.range(0)));
  HM() = Hoofdmodule{};
  Set set;
  set.open();
  bench::VulViaKlassen();
  std::vector<std::string> inhoud;
  bench::LeesInEens(set.paden(), inhoud);  // also waits for the files to settle
  Beste klassen{"klassen"}, openen{"openen"}, eerste{"eerste"}, a{"a_systeem"}, b{"b_grens"}, d{"d_laag"};
  for (auto _ : state) {
    openen.meet([&] {
      files::CloseAll();
      set.open();
    });
    long som = 0;
    eerste.meet([&] { som = bench::LeesViaKlassen(); });
    state.SetIterationTime(klassen.meet([&] { som = bench::LeesViaKlassen(); }));
    long laag = 0;
    d.meet([&] {
      bench::GenummerdeBestanden via;
      laag = bench::LeesDirect(via);
    });
    long direct = 0;
    a.meet([&] {
      bench::Systeemaanroepen via(set.paden());
      direct = bench::LeesDirect(via);
    });
    b.meet([&] { bench::LeesInEens(set.paden(), inhoud); });
    if (som != direct || laag != direct) state.SkipWithError("the ways read different values");
  }
  verslag(state, klassen, {a, b, d});
  state.counters["openen_ms"] = openen.tijd() * 1000;
  state.counters["eerste_ms"] = eerste.tijd() * 1000;
  forms::SetBackend(nullptr);
}

void Grootten(benchmark::internal::Benchmark* b) {
  for (int personen : bench::kGrootten) b->Arg(personen);
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Vullen)->Apply(Grootten)->Iterations(5);
BENCHMARK(Lezen)->Apply(Grootten)->Iterations(11);

}  // namespace

int main(int argc, char** argv) { return bench::Hoofd(argc, argv); }
