/*
 * Val copies the number at the start of a text into a form that std::from_chars accepts, so the
 * decimal point is always "." and whatever follows is ignored. RoundHalfEven feeds ToInt16 and
 * ToInt32, which reject a rounded value outside their type's range. Str and CStr write whole
 * numbers as text.
 */
#include "platform/runtime/Number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  // Only the parts from_chars understands are copied here: a "+" sign is dropped, since from_chars
  // refuses it.
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  bool digits = false;
  while (i < text.size() && isDigit(text[i])) {
    number += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number += '.';
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      number += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0;

  // An exponent counts only when digits follow it ("1e" is 1).
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) exponent += text[j++];
      number += exponent;
    }
  }
  // from_chars needs a digit before the point, so ".5" becomes "0.5" and "-.5" becomes "-0.5".
  if (number.front() == '.' || (number.size() > 1 && number[0] == '-' && number[1] == '.')) {
    number.insert(number.front() == '-' ? 1 : 0, "0");
  }
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  // On overflow from_chars leaves value untouched; a negative exponent means too small, so
  // "1e-999" gives 0, while "1e999" gives infinity.
  if (ec == std::errc::result_out_of_range) {
    return number.find("e-") != std::string::npos ? 0.0
           : number[0] == '-'                     ? -std::numeric_limits<double>::infinity()
                                                  : std::numeric_limits<double>::infinity();
  }
  return value;
}

double RoundHalfEven(double value) {
  double whole = std::floor(value);
  double rest = value - whole;
  if (rest > 0.5) return whole + 1.0;
  if (rest < 0.5) return whole;
  // An exact half goes to the even whole: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which
  // is odd, so it gives -2.
  return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

std::optional<int16_t> ToInt16(double value) {
  double whole = RoundHalfEven(value);
  // Written negated so that NaN fails the test too.
  if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(whole);
}

std::optional<int32_t> ToInt32(double value) {
  double whole = RoundHalfEven(value);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(whole);
}

std::string Str(long long value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string CStr(long long value) { return std::to_string(value); }

}  // namespace rt
