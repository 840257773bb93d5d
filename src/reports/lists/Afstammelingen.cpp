/*
 * Walks generation by generation. The list is also the queue: it is read by index while children
 * are appended behind, so the children of one generation are found after the whole generation
 * before it.
 */
#include "reports/lists/Afstammelingen.h"

#include <vector>

#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

std::vector<int16_t> VerzamelAfstammelingen(int16_t start) {
  std::vector<int16_t> lijst{start};
  // Only the descendants are tested for duplicates, never the start.
  std::vector<bool> opgenomen(32768, false);
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  for (size_t i = 0; i < lijst.size(); ++i) {
    const int16_t p = lijst[i];
    if (!persoon.Lees(p)) continue;
    Huwtab huwtab{};
    const int16_t relaties = persoon.VulHuwtab(p, huwtab);
    for (int j = 1; j <= relaties; ++j) {
      const int16_t r = huwtab[static_cast<size_t>(j)];
      if (!relatie.Lees(r)) continue;
      Kindtab kindtab{};
      const int16_t kinderen = relatie.VulKindtab(r, kindtab);
      for (int k = 1; k <= kinderen; ++k) {
        const int16_t kind = kindtab[static_cast<size_t>(k)];
        // Numbers of 0 or below are no children and are skipped before they index the flags.
        if (kind <= 0 || opgenomen[static_cast<size_t>(kind)]) continue;
        opgenomen[static_cast<size_t>(kind)] = true;
        lijst.push_back(kind);
      }
    }
  }
  return lijst;
}
