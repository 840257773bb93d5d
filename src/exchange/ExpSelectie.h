#pragma once
// The export selection: the person and relation numbers that the next GEDCOM
// or ASCII export writes, in the order in which they were added. A list ends
// at its first slot below 1; slot 32000 always stays 0, so every list has its
// end mark. The lists live for the whole run; an export window empties them
// when it loads.
#include <array>
#include <cstdint>

inline constexpr int kSelectieSlots = 32001;
inline constexpr int kSelectieMaximum = 32000;

using Selectielijst = std::array<int16_t, kSelectieSlots>;

Selectielijst& GeselecteerdePersonen();
Selectielijst& GeselecteerdeRelaties();

// Both lists emptied.
void WisSelectie();

// The slots above 0 among all of a list's slots.
int16_t TelSelectie(const Selectielijst& lijst);

// Whether nr stands in the first `aantal` slots of the list, or is the end
// mark 0 after them.
bool InSelectie(const Selectielijst& lijst, int16_t nr, int16_t aantal);

// Whether nr stands in the list, searched up to its end.
bool InSelectie(const Selectielijst& lijst, int16_t nr);

// Appends the numbers a to b that the list does not hold yet; false when it
// stopped at the 32000th number because the list was full.
bool VoegReeksToe(Selectielijst& lijst, int16_t a, int16_t b);
