/*
 * Shows a stored value as a list item, matched by exact text or by rounded number, and turns the
 * chosen item back into its value.
 */
#include "settings/dialogs/IniKeuzeLijst.h"

#include <algorithm>

#include "platform/forms/ComboBox.h"
#include "platform/runtime/Number.h"

namespace {

bool Toont(const KeuzeLijst& keuzes, const Keuze& keuze, const std::string& waarde) {
  if (!keuzes.opGetal) return waarde == keuze.waarde;
  // With opGetal, a stored 2.5 rounds half to even to 2 and shows the item whose value reads as 2.
  return rt::RoundHalfEven(rt::Val(waarde)) == rt::Val(keuze.waarde);
}

}  // namespace

void ToonKeuze(forms::ComboBox& lijst, const KeuzeLijst& keuzes, const std::string& waarde) {
  for (const Keuze& keuze : keuzes.keuzes) lijst.AddItem(keuze.tekst);
  auto getoond = std::ranges::find_if(keuzes.keuzes, [&](const Keuze& keuze) { return Toont(keuzes, keuze, waarde); });
  // A value that no item shows selects the item at index anders.
  lijst.SetListIndex(getoond == keuzes.keuzes.end() ? keuzes.anders
                                                    : static_cast<int>(getoond - keuzes.keuzes.begin()));
}

std::string GekozenWaarde(const forms::ComboBox& lijst, const KeuzeLijst& keuzes) {
  return keuzes.keuzes[static_cast<size_t>(lijst.ListIndex())].waarde;
}
