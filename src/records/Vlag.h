#pragma once
// Flags as the record classes and the shared procedures pass them: 16-bit
// numbers, True -1 and False 0, so that callers may test against -1.
#include <cstdint>

inline constexpr int16_t Waar = -1;
inline constexpr int16_t Onwaar = 0;

constexpr int16_t Vlag(bool waar) { return waar ? Waar : Onwaar; }
