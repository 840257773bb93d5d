#pragma once
// What a long piece of report work tells the window it runs in: the count
// it has reached and the person it is busy with, and, before each step,
// whether it is to stop. Without a window (benchmarks, tests of the logic)
// nothing is shown and nothing stops the work.
#include <cstdint>

class Voortgang {
 public:
  virtual ~Voortgang() = default;
  // The count the work has reached (slots, main persons, persons written).
  virtual void ToonAantal(int16_t) {}
  virtual void ToonKwartieren(int16_t n) { ToonAantal(n); }
  virtual void ToonPersoon(int16_t) {}
  // Asked before each step; true stops the work.
  virtual bool Afbreken() { return false; }
};
