#pragma once
// Numbers as the original runtime reads and writes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The number at the start of a text: leading blanks skipped, optional sign,
// digits with "." as decimal point (whatever the locale), optional exponent;
// whatever follows is ignored and a text without a number gives 0.
double Val(std::string_view text);

// Nearest whole number, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Error number of a conversion that does not fit its integer type.
inline constexpr int kOverflow = 6;

// Whole number of a value as a 16-bit or 32-bit integer; empty when it does
// not fit (the runtime's overflow error, number 6).
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Decimal text with one leading blank when not negative (" 12", "-3").
std::string Str(long long value);
// Decimal text without the blank ("12", "-3").
std::string CStr(long long value);

}  // namespace rt
