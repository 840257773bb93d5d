// What the ahnentafel costs beside reading its records: the build and the
// text and HTML reports of a proband with 10,000 slots in a full-size set,
// and the same persons, relations, places and remarks read alone through the
// record classes, and their bytes copied in memory. Run by hand:
//   build/bench/kwartier_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KwartierSet.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"

namespace {

// The set, filled once, open on 1 to 4, with the report file beside it.
class Set {
 public:
  Set() {
    forms::SetBackend(&gebruiker_);
    std::string patroon = (std::filesystem::temp_directory_path() / "mv77-kwbench-XXXXXX").string();
    pad_ = ::mkdtemp(patroon.data());
    HM() = Hoofdmodule{};
    HM().RegelBreedte = 80;
    const char* namen[] = {"BENCH.PRS", "BENCH.RLT", "BENCH.OPM", "BENCH.PLT"};
    const int lengtes[] = {128, 64, 96, 27};
    for (int i = 0; i < 4; ++i) files::OpenRandom(i + 1, pad_ + "/" + namen[i], lengtes[i]);
    bench::VulKwartierSet();
  }
  ~Set() {
    files::CloseAll();
    std::filesystem::remove_all(pad_);
    forms::SetBackend(nullptr);
  }
  std::string rapport() const { return pad_ + "/KWSTDATA.TMP"; }

 private:
  headless::HeadlessBackend gebruiker_;  // any message box ends the run
  std::string pad_;
};

Set& DeSet() {
  static Set set;
  return set;
}

void Opties(bool html) {
  KwstParameters& kp = KP();
  kp.ProbandNr = bench::kProband;
  kp.KwNrProband = "1";
  kp.KwVanafKwartier = "1";
  kp.KwMaxGen = 80;
  kp.KwSoortUitv = 1;
  kp.KwOokOpm = -1;
  kp.KwMaakTekst = kKwMaakTekst;
  HM().HtmlUitvoer = html ? -1 : 0;
}

template <class F>
double seconden(F&& werk) {
  auto begin = std::chrono::steady_clock::now();
  werk();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void Bouw() {
  Voortgang stil;
  bool maximum = false;
  if (!BouwKwartierstaat(stil, maximum) || !maximum) std::abort();
}

void Schrijf(const std::string& pad) {
  Voortgang stil;
  if (SchrijfKwartierstaat(pad, stil) != SchrijfUitkomst::Klaar) std::abort();
}

// The slots whose parents are in the table: the report reads the relation
// of those parents once, for the couple.
std::vector<bool> MetOuders() {
  const Kwartiertabel& kt = KT();
  std::vector<bool> met(static_cast<size_t>(kt.AantalKwartieren), false);
  for (int s = 1; s < kt.AantalKwartieren; ++s) met[static_cast<size_t>(kt.KwKind[s] - 1)] = true;
  return met;
}

// Reads once each record that the report reads: every person of the table,
// the relation of each couple in it, the places of birth and marriage, and
// the remark lines.
[[gnu::noinline]] long LeesAlleen(const std::vector<bool>& metOuders) {
  const Kwartiertabel& kt = KT();
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  PlaatsMV77 plaats;
  OpmMV77 opm;
  long som = 0;
  for (int i = 0; i < kt.AantalKwartieren; ++i) {
    const int16_t nr = kt.KwPers[i];
    if (nr <= 0 || !persoon.Lees(nr)) continue;
    som += static_cast<long>(persoon.VoorNaamTrue().size() + persoon.AchterNaamTrue().size() +
                             plaats.Naam2(persoon.GebPlaatsNr()).size()) +
           persoon.GebDagMaand();
    if (metOuders[static_cast<size_t>(i)] && relatie.Lees(persoon.RelNrOuders())) {
      som += relatie.WetHuwDagMaand() + static_cast<long>(plaats.Naam2(relatie.WetHuwPlaatsNr()).size());
    }
    for (int16_t r = persoon.OpmRecord(); r > 0;) {
      HM().OpmNr = r;
      if (!opm.Lees()) break;
      som += static_cast<long>(opm.Tekstregel().size());
      r = opm.VolgRegel();
    }
  }
  return som;
}

// The raw bytes of the records LeesAlleen reads, in the same order, gathered
// once: copying them is the physical limit of reading them.
std::vector<char> ZelfdeBytes(const std::vector<bool>& metOuders) {
  const Kwartiertabel& kt = KT();
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  std::vector<char> bytes;
  auto neem = [&bytes](int bestand, int16_t nr, size_t lengte) {
    if (nr < 1) return;
    const size_t begin = bytes.size();
    bytes.resize(begin + lengte);
    if (files::Get(bestand, nr, bytes.data() + begin).failed()) std::abort();
  };
  for (int i = 0; i < kt.AantalKwartieren; ++i) {
    const int16_t nr = kt.KwPers[i];
    if (nr <= 0 || !persoon.Lees(nr)) continue;
    neem(1, nr, 128);
    neem(4, persoon.GebPlaatsNr(), 27);
    if (metOuders[static_cast<size_t>(i)] && relatie.Lees(persoon.RelNrOuders())) {
      neem(2, persoon.RelNrOuders(), 64);
      neem(4, relatie.WetHuwPlaatsNr(), 27);
    }
    for (int16_t r = persoon.OpmRecord(); r > 0;) {
      neem(3, r, 96);
      HM().OpmNr = r;
      OpmMV77 opm;
      if (!opm.Lees()) break;
      r = opm.VolgRegel();
    }
  }
  return bytes;
}

void verslag(benchmark::State& state, double rapport, double lezen, double geheugen) {
  state.counters["lezen_ms"] = benchmark::Counter(lezen * 1000, benchmark::Counter::kAvgIterations);
  state.counters["factor"] = lezen > 0 ? rapport / lezen : 0;
  state.counters["geheugen_ms"] = benchmark::Counter(geheugen * 1000, benchmark::Counter::kAvgIterations);
  state.counters["factor_geheugen"] = geheugen > 0 ? rapport / geheugen : 0;
}

// The build and the report, against reading the same records alone and
// against copying their bytes in memory.
void Rapport(benchmark::State& state, bool html) {
  Set& set = DeSet();
  Opties(html);
  Bouw();
  const std::vector<bool> metOuders = MetOuders();
  const std::vector<char> bytes = ZelfdeBytes(metOuders);
  std::vector<char> kopie(bytes.size());
  double rapport = 0, lezen = 0, geheugen = 0;
  for (auto _ : state) {
    const double tijd = seconden([&] {
      Bouw();
      Schrijf(set.rapport());
    });
    rapport += tijd;
    state.SetIterationTime(tijd);
    lezen += seconden([&] { benchmark::DoNotOptimize(LeesAlleen(metOuders)); });
    geheugen += seconden([&] {
      std::memcpy(kopie.data(), bytes.data(), bytes.size());
      benchmark::ClobberMemory();
    });
  }
  verslag(state, rapport, lezen, geheugen);
}

void Opbouw(benchmark::State& state) {
  DeSet();
  Opties(false);
  for (auto _ : state) state.SetIterationTime(seconden(Bouw));
}

void TekstRapport(benchmark::State& state) { Rapport(state, false); }
void HtmlRapport(benchmark::State& state) { Rapport(state, true); }

BENCHMARK(Opbouw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(TekstRapport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(HtmlRapport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
