/*
 * Measures each benchmarked operation against its limit. Grens gathers, once, the raw bytes of
 * every record the operation reads (through the Lees* helpers), copies of its whole-file inputs
 * and its outputs, and Meet replays them as one memory copy, plain reads and plain writes.
 * Vergelijk times the operation and then Meet in every iteration and turns the medians into
 * counters. Verslag copies those counters into a static table while passing runs on to the
 * console, and Hoofd prints that table after all benchmarks.
 */
#include "Grens.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "BenchMap.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace bench {

namespace {

// Indexed by file number minus one, so Lees expects 1 (persons), 2 (relations), 3 (remarks) or 4
// (places).
constexpr size_t kLengtes[] = {PersoonMV77::kLengte, RelatieMV77::kLengte, OpmMV77::kLengte, PlaatsMV77::kLengte};

std::string Inhoud(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + pad);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorts a copy. {3, 1, 2} gives 2; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; an empty list gives 0.
double Mediaan(std::vector<double> waarden) {
  if (waarden.empty()) return 0;
  std::sort(waarden.begin(), waarden.end());
  const size_t midden = waarden.size() / 2;
  return waarden.size() % 2 ? waarden[midden] : (waarden[midden - 1] + waarden[midden]) / 2;
}

// What the table at the end shows of one operation at one size.
struct Meting {
  // Milliseconds. The two limit fields stay 0 for an operation timed by Meet alone, and the table
  // then shows "-".
  double ms = 0;
  double cpuMs = 0;
  double grensMs = 0;
  double grensCpuMs = 0;
};

// Keyed by benchmark function name, then by person count; both maps are ordered, so each
// operation's sizes are listed ascending.
std::map<std::string, std::map<long, Meting>>& Metingen() {
  static std::map<std::string, std::map<long, Meting>> metingen;
  return metingen;
}

// Collects the medians of every run for the table, and shows the runs as
// the console does.
class Verslag : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto waarde = [&run](const char* naam) {
        const auto teller = run.counters.find(naam);
        return teller == run.counters.end() ? 0.0 : teller->second.value;
      };
      // Runs without an ms counter carry nothing for the table. The key is the personen counter
      // rounded; a later run with the same name and size replaces the row.
      if (run.counters.find("ms") == run.counters.end()) continue;
      Metingen()[run.run_name.function_name][std::lround(waarde("personen"))] = {
          waarde("ms"), waarde("cpu_ms"), waarde("grens_ms"), waarde("grens_cpu_ms")};
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

Grens::Grens() {
  std::string patroon = (std::filesystem::temp_directory_path() / "mv77-grens-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so patroon then names the created directory.
  if (!::mkdtemp(patroon.data())) throw std::runtime_error("no directory for the limit");
  map_ = patroon;
}

Grens::~Grens() { std::filesystem::remove_all(map_); }

void Grens::Lees(int bestand, int16_t nr) {
  if (nr < 1) return;
  const size_t lengte = kLengtes[bestand - 1];
  // Record nr must end within the file: with a length of 100 and a file of 1,000 bytes, record 10
  // is read and record 11 is skipped.
  if (static_cast<long>(nr) * static_cast<long>(lengte) > files::Lof(bestand)) return;
  const size_t begin = gelezen_.size();
  gelezen_.resize(begin + lengte);
  // Bytes are appended, so a record read twice is copied twice, as the operation reads it; a
  // failed read gives its space back.
  if (files::Get(bestand, nr, gelezen_.data() + begin).failed()) gelezen_.resize(begin);
}

void Grens::Uitvoer(const std::string& pad) { uitvoer_.push_back(Inhoud(pad)); }

void Grens::Invoer(const std::string& pad) {
  // Copies are named in0, in1, ... in the order given, inside this object's own directory.
  const std::string kopie = map_ + "/in" + std::to_string(invoer_.size());
  std::filesystem::copy_file(pad, kopie, std::filesystem::copy_options::overwrite_existing);
  invoer_.push_back(kopie);
}

size_t Grens::UitvoerBytes() const {
  size_t bytes = 0;
  for (const std::string& inhoud : uitvoer_) bytes += inhoud.size();
  return bytes;
}

Tijd Grens::Meet() {
  // Sized before the timed part so no allocation is measured; the input buffer below is reused
  // across files.
  kopie_.resize(gelezen_.size());
  std::string gelezen;
  return Tijdsduur([&] {
    std::memcpy(kopie_.data(), gelezen_.data(), gelezen_.size());
    benchmark::ClobberMemory();
    for (const std::string& pad : invoer_) {
      const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
      struct stat st {};
      ::fstat(fd, &st);
      gelezen.resize(static_cast<size_t>(st.st_size));
      if (::read(fd, gelezen.data(), gelezen.size()) != static_cast<ssize_t>(gelezen.size())) {
        throw std::runtime_error("read failed");
      }
      ::close(fd);
    }
    for (size_t i = 0; i < uitvoer_.size(); ++i) {
      const std::string pad = map_ + "/uit" + std::to_string(i);
      const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      const std::string& inhoud = uitvoer_[i];
      if (::write(fd, inhoud.data(), inhoud.size()) != static_cast<ssize_t>(inhoud.size())) {
        throw std::runtime_error("write failed");
      }
      ::close(fd);
    }
  });
}

void LeesPlaats(Grens& grens, int16_t code) {
  // Codes above 10000 or 20000 are brought back to a record number: 20015 and 10015 both give 15.
  // Zero or negative codes read nothing.
  if (code > 20000) code = static_cast<int16_t>(code - 20000);
  if (code > 10000) code = static_cast<int16_t>(code - 10000);
  if (code > 0) grens.Lees(4, code);
}

void LeesOpmerkingen(Grens& grens, int16_t eerste) {
  OpmMV77 opm;
  int stappen = 0;
  // stappen ends the walk after 32,767 remarks, so a chain that loops back on itself still stops.
  for (int16_t nr = eerste; nr > 0 && ++stappen < 32768;) {
    grens.Lees(3, nr);
    // opm.Lees takes no number; the record is chosen by HM().OpmNr, set just before.
    HM().OpmNr = nr;
    if (!opm.Lees()) return;
    // Taken before the line loop, which reads further records into the same opm.
    const int16_t volgende = opm.BijZelfde();
    for (int regel = 2; regel <= 10 && opm.VolgRegel() > 0; ++regel) {
      HM().OpmNr = opm.VolgRegel();
      grens.Lees(3, HM().OpmNr);
      if (!opm.Lees()) break;
    }
    nr = volgende;
  }
}

void LeesPersoon(Grens& grens, int16_t nr, bool plaatsen, bool opmerkingen) {
  PersoonMV77 persoon;
  grens.Lees(1, nr);
  if (!persoon.Lees(nr)) return;
  if (plaatsen) {
    for (int16_t code :
         {persoon.GebPlaatsNr(), persoon.DoopPlaatsNr(), persoon.OvlPlaatsNr(), persoon.BegrPlaatsNr()}) {
      LeesPlaats(grens, code);
    }
  }
  if (opmerkingen) LeesOpmerkingen(grens, persoon.OpmRecord());
  // A negative number in relatie3 names a continuation person record: "-812" reads record 812.
  const auto vervolg = static_cast<int16_t>(std::atoi(persoon.relatie3().c_str()));
  if (vervolg < 0) grens.Lees(1, static_cast<int16_t>(-vervolg));
}

void LeesRelatie(Grens& grens, int16_t nr, bool plaatsen, bool opmerkingen) {
  RelatieMV77 relatie;
  grens.Lees(2, nr);
  if (!relatie.Lees(nr)) return;
  if (plaatsen) {
    for (int16_t code : {relatie.OtrPlaatsNr(), relatie.WetHuwPlaatsNr(), relatie.KHuwPlaatsNr()}) {
      LeesPlaats(grens, code);
    }
  }
  if (opmerkingen) LeesOpmerkingen(grens, relatie.OpmRecord());
  const auto vervolg = static_cast<int16_t>(std::atoi(relatie.kind(15).c_str()));
  if (vervolg < 0) grens.Lees(2, static_cast<int16_t>(-vervolg));
}

// The operation's run by itself, so that a profiler can be told to count it
// alone: valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect=bench::Operatie*
[[gnu::noinline]] void Operatie(const std::function<void()>& werk) {
  werk();
  benchmark::ClobberMemory();
}

// The medians of a series of timings, in milliseconds.
struct Medianen {
  std::vector<Tijd> tijden;
  double wandMs() const { return mediaan(&Tijd::wand); }
  double cpuMs() const { return mediaan(&Tijd::cpu); }
  // Picks the wall or CPU part through a member pointer; seconds become ms, so 0.0125 gives 12.5.
  double mediaan(double Tijd::*deel) const {
    std::vector<double> waarden;
    for (const Tijd& t : tijden) waarden.push_back(t.*deel);
    return Mediaan(waarden) * 1000;
  }
};

void Vergelijk(benchmark::State& state, const std::function<void()>& werk, const std::function<void(Grens&)>& grens,
               const std::function<void()>& voorbereiding) {
  Grens g;
  bool eerste = true;
  Medianen tijden, grenzen;
  for (auto _ : state) {
    if (voorbereiding) voorbereiding();
    const Tijd tijd = Tijdsduur([&] { Operatie(werk); });
    state.SetIterationTime(tijd.wand);
    tijden.tijden.push_back(tijd);
    // The limit is gathered once, after the first run, so the output files it takes already exist;
    // each later iteration replays the same bytes.
    if (eerste) grens(g);
    eerste = false;
    grenzen.tijden.push_back(g.Meet());
  }
  const double ms = tijden.wandMs(), grensMs = grenzen.wandMs();
  const double cpuMs = tijden.cpuMs(), grensCpuMs = grenzen.cpuMs();
  state.counters["personen"] = static_cast<double>(state.range(0));
  state.counters["ms"] = ms;
  state.counters["grens_ms"] = grensMs;
  state.counters["cpu_ms"] = cpuMs;
  state.counters["grens_cpu_ms"] = grensCpuMs;
  // Ratios are 0 when the limit took no measurable time, instead of dividing by zero.
  state.counters["x_grens"] = grensCpuMs > 0 ? cpuMs / grensCpuMs : 0;
  state.counters["x_grens_wand"] = grensMs > 0 ? ms / grensMs : 0;
  state.counters["gelezen_kB"] = static_cast<double>(g.GelezenBytes()) / 1024;
  state.counters["uitvoer_kB"] = static_cast<double>(g.UitvoerBytes()) / 1024;
}

void Meet(benchmark::State& state, const std::function<void()>& werk) {
  Medianen tijden;
  for (auto _ : state) {
    const Tijd tijd = Tijdsduur([&] { Operatie(werk); });
    state.SetIterationTime(tijd.wand);
    tijden.tijden.push_back(tijd);
  }
  state.counters["personen"] = static_cast<double>(state.range(0));
  state.counters["ms"] = tijden.wandMs();
  state.counters["cpu_ms"] = tijden.cpuMs();
}

double CpuSeconden() {
  timespec nu{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &nu);
  return static_cast<double>(nu.tv_sec) + static_cast<double>(nu.tv_nsec) * 1e-9;
}

void DrukGroei() {
  if (Metingen().empty()) return;
  std::printf(
      "\nCPU time (ms) of each operation and of its limit, their ratio (on the clock as well), and the\n"
      "growth of the CPU time per 4x persons (4,096 to 16,384) and over the last doubling:\n");
  std::printf("%-28s %7s %10s %10s %8s %8s %10s %10s %10s\n", "operation", "persons", "cpu_ms", "limit_ms", "x_limit",
              "x_wall", "wall_ms", "growth_4x", "growth_2x");
  for (const auto& [naam, perOmvang] : Metingen()) {
    const Meting* vorige = nullptr;
    long vorigeOmvang = 0;
    for (const auto& [omvang, meting] : perOmvang) {
      char groei4[16] = "", groei2[16] = "";
      if (vorige && vorige->cpuMs > 0) {
        // Growth goes to the 4x column when the size at least tripled, else to the 2x column:
        // 4,096 to 16,384 is 4x, 16,384 to 32,766 is 2x. The first size gets none.
        std::snprintf(omvang >= 3 * vorigeOmvang ? groei4 : groei2, sizeof groei4, "%.2f",
                      meting.cpuMs / vorige->cpuMs);
      }
      char grens[16] = "-", factor[16] = "-", wand[16] = "-";
      if (meting.grensCpuMs > 0) {
        std::snprintf(grens, sizeof grens, "%.3f", meting.grensCpuMs);
        std::snprintf(factor, sizeof factor, "%.1f", meting.cpuMs / meting.grensCpuMs);
        std::snprintf(wand, sizeof wand, "%.1f", meting.ms / meting.grensMs);
      }
      std::printf("%-28s %7ld %10.3f %10s %8s %8s %10.3f %10s %10s\n", naam.c_str(), omvang, meting.cpuMs, grens,
                  factor, wand, meting.ms, groei4, groei2);
      vorige = &meting;
      vorigeOmvang = omvang;
    }
  }
}

int Hoofd(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Verslag verslag;
  benchmark::RunSpecifiedBenchmarks(&verslag);
  benchmark::Shutdown();
  RuimOp();
  // Printed last, once every benchmark has filled Metingen.
  DrukGroei();
  return 0;
}

}  // namespace bench
