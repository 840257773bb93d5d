#pragma once
// The current date and time, fixable by tests.

namespace rt {

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

DateTime Now();

// Makes Now() answer a fixed moment until UseSystemClock() is called.
void FixClock(const DateTime& moment);
void UseSystemClock();

}  // namespace rt
