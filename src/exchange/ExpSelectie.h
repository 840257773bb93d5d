#pragma once
// The export selection: the person and relation numbers that the next GEDCOM
// or ASCII export writes, in the order in which they were added. A list ends
// at its first slot below 1; slot 32000 always stays 0, so every list has its
// end mark. The lists live for the whole run; an export window empties them
// when it loads.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kSelectieSlots = 32001;
inline constexpr int kSelectieMaximum = 32000;

// One list: its slots as the windows and the list of selected records show
// them, and beside them the slot of every number it holds, so that asking
// whether a record is selected (every reference an export writes asks it)
// and adding a range take no search of the slots. Only the functions below
// change a list, so the two always agree.
class Selectielijst {
 public:
  Selectielijst();

  // Slot k, 0 to 32000.
  int16_t operator[](int slot) const { return slots_[static_cast<size_t>(slot)]; }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

 private:
  friend void WisSelectie();
  friend int16_t TelSelectie(const Selectielijst& lijst);
  friend bool InSelectie(const Selectielijst& lijst, int16_t nr, int16_t aantal);
  friend bool InSelectie(const Selectielijst& lijst, int16_t nr);
  friend bool VoegReeksToe(Selectielijst& lijst, int16_t a, int16_t b);

  static constexpr int16_t kNergens = -1;

  void wis();
  // The slot that holds nr (above 0), or kNergens.
  int16_t plaats(int16_t nr) const { return nr > 0 ? plaatsen_[static_cast<size_t>(nr)] : kNergens; }

  std::array<int16_t, kSelectieSlots> slots_{};
  std::array<int16_t, 32768> plaatsen_;
  int aantal_ = 0;  // the slots in use, from 0
};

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
// stopped at the 32000th number because the list was full. Numbers below 1
// name no record and are passed over.
bool VoegReeksToe(Selectielijst& lijst, int16_t a, int16_t b);
