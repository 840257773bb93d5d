#pragma once
// The drop-down lists of the settings dialogs: each item stands for a value
// of a setting, and each value of the setting shows one item.
#include <span>
#include <string>

namespace forms {
class ComboBox;
}

struct Keuze {
  const char* tekst;   // the item
  const char* waarde;  // what choosing it stores
};

struct KeuzeLijst {
  std::span<const Keuze> keuzes;
  // A stored value shows the item of the same number (as the settings count
  // numbers, an empty value being 0); otherwise the item of exactly that text.
  bool opGetal;
  // The item shown for a value that no item stands for.
  int anders;
};

// "Ja" for "J", "Nee" for "N" and for anything else.
inline constexpr Keuze kJaNeeKeuzes[] = {{"Ja", "J"}, {"Nee", "N"}};
inline constexpr KeuzeLijst kJaNee{kJaNeeKeuzes, false, 1};

// Fills the list with its items and chooses the one the value shows.
void ToonKeuze(forms::ComboBox& lijst, const KeuzeLijst& keuzes, const std::string& waarde);
// The value of the chosen item.
std::string GekozenWaarde(const forms::ComboBox& lijst, const KeuzeLijst& keuzes);
