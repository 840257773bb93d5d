// The GEDCOM import of a generated file into an empty set at three sizes,
// and of 16,384 persons with 8,000 instead of 300 distinct place names: the
// import looks each place up without reading the place file again, so the
// two take about as long. Each beside its limit: the file read whole with
// one read, and the four record files it fills written with one write each.
// Run by hand:
//   build/bench/gedcom_bench             the benchmark
//   build/bench/gedcom_bench --schrijf F [N]  the generated file (of N persons),
//                                        to measure other programs on it
//   build/bench/gedcom_bench --exporteer F [N]  the generated file imported
//                                        into an empty set and exported again
//                                        by this program, for a peer to read
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GedcomVoorbeeld.h"
#include "Grens.h"
#include "base/Hoofdmodule.h"
#include "settings/IniClass.h"
#include "exchange/ExpBestand.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExpSelectie.h"
#include "exchange/GedcomFam.h"
#include "exchange/GedcomImport.h"
#include "exchange/GedcomUitvoer.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

constexpr int kPersonen = 30000;

// An empty set in a fresh program directory, its files open on 1 to 4.
class LegeSet {
 public:
  explicit LegeSet(const std::string& ged) {
    std::string patroon = (std::filesystem::temp_directory_path() / "mv77-gedcom-XXXXXX").string();
    pad_ = ::mkdtemp(patroon.data());
    files::SetProgramDir(pad_);
    HM() = Hoofdmodule{};
    HM().DataDirNaam = pad_;
    std::filesystem::create_directories(IniClass().TekstDir());
    files::OpenRandom(1, pad_ + "/BENCH.PRS", PersoonMV77::kLengte);
    files::OpenRandom(2, pad_ + "/BENCH.RLT", RelatieMV77::kLengte);
    files::OpenRandom(3, pad_ + "/BENCH.OPM", OpmMV77::kLengte);
    files::OpenRandom(4, pad_ + "/BENCH.PLT", PlaatsMV77::kLengte);
    PersoonMV77().NieuwAdm();
    RelatieMV77().NieuwAdm();
    OpmMV77().NieuwAdm();
    PlaatsMV77().NieuwAdm();
    std::ofstream(pad_ + "/IN.GED", std::ios::binary) << ged;
  }
  ~LegeSet() {
    files::CloseAll();
    std::filesystem::remove_all(pad_);
  }
  std::string Pad(const std::string& naam) const { return pad_ + "/" + naam; }

 private:
  std::string pad_;
};

// Arguments: the persons, the distinct place names.
void GedcomImport(benchmark::State& state) {
  headless::HeadlessBackend backend;  // a message box would fail the run
  forms::SetBackend(&backend);
  const std::string ged = bench::GedcomVoorbeeld(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::unique_ptr<LegeSet> set;
  bench::Vergelijk(
      state,
      [] {
        gedcom::GedcomVoortgang stil;
        if (gedcom::ImporteerGedcom("IN.GED", stil).soort != gedcom::GedcomUitkomst::Soort::Voltooid) std::abort();
      },
      [&](bench::Grens& grens) {
        grens.Invoer(set->Pad("IN.GED"));
        for (const char* bestand : {"BENCH.PRS", "BENCH.RLT", "BENCH.OPM", "BENCH.PLT"})
          grens.Uitvoer(set->Pad(bestand));
        state.counters["plaatsen"] = PlaatsMV77().AantalRecords() - 1;
      },
      [&] {
        set.reset();
        set = std::make_unique<LegeSet>(ged);
      });
  set.reset();
  forms::SetBackend(nullptr);
}
BENCHMARK(GedcomImport)
    ->ArgNames({"personen", "plaatsnamen"})
    ->Args({4096, 300})
    ->Args({16384, 300})
    ->Args({32766, 300})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(GedcomImport)
    ->Name("GedcomImport8000Plaatsnamen")
    ->ArgNames({"personen", "plaatsnamen"})
    ->Args({16384, 8000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Every person and relation of the set written as the GEDCOM export writes
// them.
bool Exporteer(const std::string& doel, int personen) {
  headless::HeadlessBackend backend;  // a message box would fail the run
  forms::SetBackend(&backend);
  bool gelukt = false;
  {
    LegeSet set(bench::GedcomVoorbeeld(personen));
    gedcom::GedcomVoortgang stil;
    if (gedcom::ImporteerGedcom("IN.GED", stil).soort == gedcom::GedcomUitkomst::Soort::Voltooid) {
      WisSelectie();
      VoegReeksToe(GeselecteerdePersonen(), 2, PersoonMV77().AantalRecords());
      VoegReeksToe(GeselecteerdeRelaties(), 2, RelatieMV77().AantalRecords());
      ExpBestand ged;
      ExpVerslag log;
      if (ged.Open(doel) && log.Open(files::ProgramDir() + "/GEDCOM.LOG")) {
        SchrijfGedcomKop(ged, log, doel);
        for (int k = 0; GeselecteerdePersonen()[k] > 0; ++k) SchrijfGedcomPersoon(GeselecteerdePersonen()[k], ged, log);
        for (int k = 0; GeselecteerdeRelaties()[k] > 0; ++k) SchrijfGedcomFamilie(GeselecteerdeRelaties()[k], ged, log);
        SchrijfGedcomTrailer(ged);
      }
      gelukt = ged.Sluit() && log.Sluit();
    }
  }
  forms::SetBackend(nullptr);
  return gelukt;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--schrijf") == 0) {
    std::ofstream(argv[2], std::ios::binary) << bench::GedcomVoorbeeld(argc == 4 ? std::atoi(argv[3]) : kPersonen);
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--exporteer") == 0) {
    const std::string doel = std::filesystem::absolute(argv[2]).string();
    return Exporteer(doel, argc == 4 ? std::atoi(argv[3]) : kPersonen) ? 0 : 1;
  }
  return bench::Hoofd(argc, argv);
}
