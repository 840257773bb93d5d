// The list reports over a long line of descent at three sizes: the
// relationship search between the two persons farthest apart, and the
// person selection and the surname frequency over every person, each beside
// its limit: the records the report reads (every person; for the search
// also the parents' relation and the own relations of each), read raw, and
// the report written with one write. Run by hand:
//   build/bench/lijsten_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchMap.h"
#include "FamilieSet.h"
#include "Grens.h"
#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Familienamen.h"
#include "reports/lists/PersoonSelectie.h"
#include "reports/lists/Verwanten.h"

namespace {

constexpr const char* kRapport = "BENCH.TMP";

// One long line of descent of the given number of persons (records 2 on):
// person n (from 3 on) is the child of person n-1 and a partner who married
// in, so the two ends of the line are the farthest apart: every person of
// the set lies between them.
void BouwLijn(int personen) {
  PersoonMV77().NieuwAdm();
  RelatieMV77().NieuwAdm();
  OpmMV77().NieuwAdm();
  PlaatsMV77().NieuwAdm();
  PersoonMV77 p;
  RelatieMV77 r;
  for (int nr = 2; nr <= personen + 1; ++nr) {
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
  for (int k = 2; k <= personen / 2 + 1; ++k) {
    r.Nieuw(static_cast<int16_t>(k));
    r.Zet("ManNr", std::to_string(2 * k - 2));
    r.Zet("VrouwNr", std::to_string(2 * k - 1));
    if (2 * k <= personen + 1) r.Zet("Kind1", std::to_string(2 * k));
    HM().RelNr = static_cast<int16_t>(k);
    r.Schrijf();
  }
}

void Rapport(benchmark::State& state, void (*schrijf)(int16_t), bool verwanten) {
  const bench::BenchMap& map = bench::SetVan(static_cast<int>(state.range(0)), &BouwLijn);
  const int16_t laatste = PersoonMV77().AantalRecords();
  bench::Vergelijk(
      state,
      [&] {
        RapportUitvoer rapport(TijdelijkPad(kRapport), RapportUitvoer::Lijst);
        if (!rapport.Open()) std::abort();
        schrijf(laatste);
        if (!rapport.SluitGoed()) std::abort();
      },
      [&](bench::Grens& grens) {
        PersoonMV77 persoon;
        for (int n = 2; n <= laatste; ++n) {
          const auto nr = static_cast<int16_t>(n);
          grens.Lees(1, nr);
          if (!verwanten || !persoon.Lees(nr)) continue;
          grens.Lees(2, persoon.RelNrOuders());
          Huwtab huwtab{};
          const int16_t aantal = persoon.VulHuwtab(nr, huwtab);
          for (int j = 1; j <= aantal; ++j) grens.Lees(2, huwtab[static_cast<size_t>(j)]);
        }
        grens.Uitvoer(map.Tijdelijk(kRapport));
      });
}

void Verwantschap(benchmark::State& state) {
  Rapport(
      state, [](int16_t laatste) { SchrijfVerwantschap(2, laatste, "A", "B"); }, true);
}

void PersoonSelectie(benchmark::State& state) {
  Rapport(
      state,
      // The smiths born from 1600 on: a seventh of the persons, four fifths
      // of them, at every size.
      [](int16_t) {
        SchrijfPersoonSelectie({"", "", "smid", true, true, "01-01-1600", "", "", ""});
      },
      false);
}

void Familienamen(benchmark::State& state) {
  Rapport(
      state, [](int16_t) { SchrijfFamilienamen(1); }, false);
}

void Grootten(benchmark::internal::Benchmark* b) {
  for (int personen : bench::kGrootten) b->Arg(personen);
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
}

BENCHMARK(Verwantschap)->Apply(Grootten);
BENCHMARK(PersoonSelectie)->Apply(Grootten);
BENCHMARK(Familienamen)->Apply(Grootten);

}  // namespace

int main(int argc, char** argv) { return bench::Hoofd(argc, argv); }
