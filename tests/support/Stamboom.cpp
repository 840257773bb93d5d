/*
 * Builds a large family tree in DATA/STAMBOOM and then starts the program on it. It writes ten
 * generations of ancestors of the proband, numbered 1 to 1023, and five generations of sons below
 * the proband. After writing, every file is closed and the shared state is reset, so Main starts
 * as if freshly run.
 */
#include "support/Stamboom.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/KoppelVensters.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "shell/Main.h"
#include "support/Familie.h"

namespace proef {

namespace {

// 2^10 - 1 = 1023, which makes ten generations, the proband included.
constexpr int kVoorouders = 1023;  // ahnentafel numbers 1 to 2^10 - 1
// This count includes the proband's own generation, so the loop adds five generations below it: 3
// + 9 + 27 + 81 + 243 = 363 sons.
constexpr int kNakomelingGeneraties = 6;

void Open(int nr, const std::string& extensie, int lengte) {
  const std::string pad = "DATA/STAMBOOM/STAMBOOM." + extensie;
  if (files::OpenRandom(nr, pad, lengte).failed()) throw std::runtime_error("cannot open " + pad);
}

// Persons 2 to kVoorouders + 1 in ahnentafel order, then their parents'
// relations: the parents of ahnentafel number n are 2n and 2n + 1.
void Voorouders(testsupport::Familie& familie) {
  // Ahnentafel number n becomes person n + 1. Number 1 and even numbers are men; for example, n =
  // 3 is a woman.
  for (int n = 1; n <= kVoorouders; ++n) {
    familie.Persoon("Voorouder" + std::to_string(n), "Stamboom", n == 1 || n % 2 == 0 ? "M" : "V");
  }
  // For n = 1, persons 3 and 4 are the parents of person 2. The loop stops at n = 511, since 2*511
  // + 1 = 1023, which gives 511 relations.
  for (int n = 1; 2 * n + 1 <= kVoorouders; ++n) {
    familie.Relatie(static_cast<int16_t>(2 * n + 1), static_cast<int16_t>(2 * n + 2), {},
                    {static_cast<int16_t>(n + 1)});
  }
}

// Every son of the proband's line married, with three sons.
void Nakomelingen(testsupport::Familie& familie) {
  // Starts at person 2, the proband, who is ahnentafel number 1. Each father gets a new wife and
  // three sons, and those sons are the fathers of the next round.
  std::vector<int16_t> generatie{2};
  for (int g = 1; g < kNakomelingGeneraties; ++g) {
    std::vector<int16_t> volgende;
    for (int16_t vader : generatie) {
      const int16_t moeder = familie.Persoon("Vrouw", "Nakomeling", "V");
      const int16_t a = familie.Persoon("Zoon", "Stamboom", "M");
      const int16_t b = familie.Persoon("Zoon", "Stamboom", "M");
      const int16_t c = familie.Persoon("Zoon", "Stamboom", "M");
      familie.Relatie(vader, moeder, {}, {a, b, c});
      volgende.insert(volgende.end(), {a, b, c});
    }
    generatie = std::move(volgende);
  }
}

}  // namespace

void StartStamboom() {
  HM() = Hoofdmodule{};
  KoppelVensters();
  // The paths are relative to the working directory; Open throws if a file cannot be opened.
  Open(1, "PRS", PersoonMV77::kLengte);
  Open(2, "RLT", RelatieMV77::kLengte);
  Open(3, "OPM", OpmMV77::kLengte);
  Open(4, "PLT", PlaatsMV77::kLengte);
  PersoonMV77().NieuwAdm();
  RelatieMV77().NieuwAdm();
  OpmMV77().NieuwAdm();
  PlaatsMV77().NieuwAdm();
  testsupport::Familie familie;
  Voorouders(familie);
  Nakomelingen(familie);
  files::CloseAll();
  HM() = Hoofdmodule{};
  Main();
}

}  // namespace proef
