// The ahnentafel of the proband of a consistent set (FamilieSet.h) at three
// sizes, its complete pedigree filling up to the 10,000 slots: the build,
// and the build with the text or HTML report, each beside its limit: the
// records it reads (every person of the table, the relation of each couple
// in it, the places of birth and marriage, and the remark lines), read raw,
// and the report written with one write. Run by hand:
//   build/bench/kwartier_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchMap.h"
#include "FamilieSet.h"
#include "Grens.h"
#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/OptieTeksten.h"

namespace {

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

void Bouw() {
  Voortgang stil;
  bool maximum = false;
  if (!BouwKwartierstaat(stil, maximum)) std::abort();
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

// The records the build reads: every person of the table and the relation
// of each couple; with the report also their places and remark lines.
void LeesTabel(bench::Grens& grens, bool rapport) {
  const Kwartiertabel& kt = KT();
  const std::vector<bool> metOuders = MetOuders();
  PersoonMV77 persoon;
  for (int i = 0; i < kt.AantalKwartieren; ++i) {
    const int16_t nr = kt.KwPers[i];
    if (nr <= 0 || !persoon.Lees(nr)) continue;
    grens.Lees(1, nr);
    if (rapport) {
      bench::LeesPlaats(grens, persoon.GebPlaatsNr());
      bench::LeesOpmerkingen(grens, persoon.OpmRecord());
    }
    if (metOuders[static_cast<size_t>(i)]) {
      RelatieMV77 relatie;
      grens.Lees(2, persoon.RelNrOuders());
      if (rapport && relatie.Lees(persoon.RelNrOuders())) bench::LeesPlaats(grens, relatie.WetHuwPlaatsNr());
    }
  }
}

void Opbouw(benchmark::State& state) {
  bench::FamilieSetVan(static_cast<int>(state.range(0)));
  Opties(false);
  bench::Vergelijk(state, Bouw, [](bench::Grens& grens) { LeesTabel(grens, false); });
}

void Rapport(benchmark::State& state, bool html) {
  const bench::BenchMap& map = bench::FamilieSetVan(static_cast<int>(state.range(0)));
  const std::string pad = map.Tijdelijk("KWSTDATA.TMP");
  Opties(html);
  bench::Vergelijk(
      state,
      [&] {
        Bouw();
        Schrijf(pad);
      },
      [&](bench::Grens& grens) {
        LeesTabel(grens, true);
        grens.Uitvoer(pad);
      });
}

void TekstRapport(benchmark::State& state) { Rapport(state, false); }
void HtmlRapport(benchmark::State& state) { Rapport(state, true); }

void Grootten(benchmark::internal::Benchmark* b) {
  for (int personen : bench::kGrootten) b->Arg(personen);
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Opbouw)->Apply(Grootten)->Iterations(15);
BENCHMARK(TekstRapport)->Apply(Grootten)->Iterations(9);
BENCHMARK(HtmlRapport)->Apply(Grootten)->Iterations(9);

}  // namespace

int main(int argc, char** argv) { return bench::Hoofd(argc, argv); }
