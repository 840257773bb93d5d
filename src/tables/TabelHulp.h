#pragma once
// What the routines on family tables share: tables kept compact (filled
// slots first, in their order, element 0 unused) and the number fields that
// the record classes give as text.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/Number.h"

// Of equal numbers only the first stays.
template <size_t N>
void Ontdubbel(std::array<int16_t, N>& tabel) {
  for (size_t i = 1; i + 1 < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (tabel[j] == tabel[i]) tabel[j] = 0;
    }
  }
}

// Filled slots move up over empty ones, keeping their order.
template <size_t N>
void MaakCompact(std::array<int16_t, N>& tabel) {
  std::stable_partition(tabel.begin() + 1, tabel.end(), [](int16_t nr) { return nr != 0; });
}

inline int16_t VeldGetal(const std::string& tekst) { return rt::ToInt16(rt::Val(tekst)).value_or(0); }

// Moves the entry at slot van to slot naar among the aantal filled slots
// (naar beyond aantal: last); the entries between close up behind it.
template <size_t N>
void Verschuif(std::array<int16_t, N>& tabel, int van, int aantal, int naar) {
  if (naar > aantal) naar = aantal;
  const int16_t nr = tabel[van];
  for (int i = van; i < aantal; ++i) tabel[i] = tabel[i + 1];
  tabel[aantal] = 0;
  for (int i = aantal; i > naar; --i) tabel[i] = tabel[i - 1];
  tabel[naar] = nr;
}
