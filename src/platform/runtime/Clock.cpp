/*
 * Now() answers the moment FixClock stored until UseSystemClock clears it, and otherwise the local
 * system time.
 */
#include "platform/runtime/Clock.h"

#include <ctime>
#include <optional>

namespace rt {

namespace {
std::optional<DateTime> fixedMoment;
}

DateTime Now() {
  if (fixedMoment) return *fixedMoment;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void FixClock(const DateTime& moment) { fixedMoment = moment; }

void UseSystemClock() { fixedMoment.reset(); }

}  // namespace rt
