// The list reports over a full-size family: the relationship search between
// the two persons farthest apart, and the person selection and the surname
// frequency over every person. Target: each under 0.1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Familienamen.h"
#include "reports/lists/PersoonSelectie.h"
#include "reports/lists/Verwanten.h"

namespace {

constexpr int kPersonen = 32766;  // records 2 .. 32767

// One long line of descent: person n (from 3 on) is the child of person n-1
// and a partner who married in, so the two ends of the line are the
// farthest apart: every person of the set lies between them.
void BouwLijn() {
  const std::filesystem::path map = std::filesystem::temp_directory_path() / "mv77-lijstenbench";
  std::filesystem::remove_all(map);
  std::filesystem::create_directories(map / "TEMP");
  files::SetProgramDir(map.string());
  HM().TempDirNaam = (map / "TEMP").string();
  files::OpenRandom(1, "L.PRS", PersoonMV77::kLengte);
  files::OpenRandom(2, "L.RLT", RelatieMV77::kLengte);
  files::OpenRandom(3, "L.OPM", OpmMV77::kLengte);
  files::OpenRandom(4, "L.PLT", PlaatsMV77::kLengte);
  PersoonMV77().NieuwAdm();
  RelatieMV77().NieuwAdm();
  OpmMV77().NieuwAdm();
  PlaatsMV77().NieuwAdm();
  PersoonMV77 p;
  RelatieMV77 r;
  for (int nr = 2; nr <= kPersonen + 1; ++nr) {
    p.Nieuw(static_cast<int16_t>(nr));
    p.Zet("Voornaam", "Voornaam" + std::to_string(nr));
    p.Zet("Achternaam", "Naam" + std::to_string(nr % 5000));
    p.Zet("Geslacht", nr % 2 ? "M" : "V");
    p.Zet("GebDatum", "01-01-" + std::to_string(1500 + nr % 500));
    p.Zet("Beroep", nr % 7 ? "boer" : "smid");
    // Even persons carry the line, odd ones married in: relation k joins
    // persons 2k-2 and 2k-1 and has the next carrier as child.
    if (nr % 2 == 0) {
      p.Zet("Ouders", std::to_string(nr / 2));
      p.Zet("Relatie1", std::to_string(nr / 2 + 1));
    } else {
      p.Zet("Relatie1", std::to_string((nr + 1) / 2));
    }
    HM().PersNr = static_cast<int16_t>(nr);
    p.Schrijf();
  }
  for (int k = 2; k <= kPersonen / 2 + 1; ++k) {
    r.Nieuw(static_cast<int16_t>(k));
    r.Zet("ManNr", std::to_string(2 * k - 2));
    r.Zet("VrouwNr", std::to_string(2 * k - 1));
    if (2 * k <= kPersonen + 1) r.Zet("Kind1", std::to_string(2 * k));
    HM().RelNr = static_cast<int16_t>(k);
    r.Schrijf();
  }
}

void Rapport(benchmark::State& state, void (*schrijf)()) {
  for (auto _ : state) {
    RapportUitvoer rapport(TijdelijkPad("BENCH.TMP"), RapportUitvoer::Lijst);
    rapport.Open();
    schrijf();
    rapport.SluitGoed();
  }
}

void BM_Verwantschap(benchmark::State& state) {
  Rapport(state, [] { SchrijfVerwantschap(2, static_cast<int16_t>(kPersonen + 1), "A", "B"); });
}

void BM_PersoonSelectie(benchmark::State& state) {
  Rapport(state, [] { SchrijfPersoonSelectie({"voornaam1", "", "smid", true, true, "01-01-1600", "", "", ""}); });
}

void BM_Familienamen(benchmark::State& state) {
  Rapport(state, [] { SchrijfFamilienamen(1); });
}

BENCHMARK(BM_Verwantschap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersoonSelectie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Familienamen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BouwLijn();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  files::CloseAll();
  return 0;
}
