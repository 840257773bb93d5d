/*
 * Sorts a relation table or a children table in place by a date read from each entry's record;
 * both public routines hand one shared exchange sort a function that reads the record and picks
 * its date.
 */
#include <optional>

#include "records/Vlag.h"
#include "tables/TabelSorteren.h"

namespace {

// Orders slots 1 to aantal by the sort value of what they name (empty slots
// 0). Equal values are never exchanged.
template <size_t N, class Sorteerwaarde>
int16_t sorteer(std::array<int16_t, N>& tabel, int16_t aantal, Sorteerwaarde sorteerwaarde) {
  if (aantal < 0 || aantal > static_cast<int>(N) - 1) return Onwaar;
  if (aantal < 2) return Waar;
  std::array<int32_t, N> waarde{};
  for (int i = 1; i <= aantal; ++i) {
    if (tabel[i] == 0) continue;
    std::optional<int32_t> w = sorteerwaarde(tabel[i]);
    // All values are gathered before any exchange, so a failed read returns with the table
    // untouched.
    if (!w) return Onwaar;
    waarde[i] = *w;
  }
  // Values 1820, 1790, 1805: slot 1 takes 1790, then slot 2 takes 1805 from slot 3.
  for (int i = 1; i < aantal; ++i) {
    for (int j = i + 1; j <= aantal; ++j) {
      if (waarde[i] > waarde[j]) {
        std::swap(waarde[i], waarde[j]);
        std::swap(tabel[i], tabel[j]);
      }
    }
  }
  return Waar;
}

}  // namespace

int16_t SorteerHuwtab(int16_t /*persoonNr*/, Huwtab& huwtab, int16_t aantal) {
  RelatieMV77 relatie;
  // One record object serves every read.
  return sorteer(huwtab, aantal, [&relatie](int16_t nr) -> std::optional<int32_t> {
    if (!relatie.Lees(nr)) return std::nullopt;
    if (relatie.WetHuwJaar() >= 1) return relatie.WHuwDatum();
    if (relatie.KHuwJaar() >= 1) return relatie.KHuwDatum();
    return relatie.OtrDatum();
  });
}

int16_t SorteerKindtab(int16_t /*relatieNr*/, Kindtab& kindtab, int16_t aantal) {
  PersoonMV77 kind;
  return sorteer(kindtab, aantal, [&kind](int16_t nr) -> std::optional<int32_t> {
    if (!kind.Lees(nr)) return std::nullopt;
    return kind.GebJaar() >= 1 ? kind.GebDatum() : kind.DoopDatum();
  });
}
