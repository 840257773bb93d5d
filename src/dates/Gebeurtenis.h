#pragma once
// One event of a person or relation record (birth, baptism, marriage, ...)
// as the records store it: a place code, day × 100 + month, and the year,
// 0 where a part is missing.
#include <cstdint>
#include <string>
#include <string_view>

struct Gebeurtenis {
  int16_t plaats = 0;
  int16_t dagMaand = 0;
  int16_t jaar = 0;

  bool heeftDatum() const { return dagMaand != 0 || jaar != 0; }
  bool heeftGegevens() const { return plaats != 0 || heeftDatum(); }
};

// A blank and the place name when metPlaats, then a blank and the date phrase
// with its qualifier word when the event has a date.
std::string PlaatsEnDatum(const Gebeurtenis& gebeurtenis, bool metPlaats, std::string_view corr);
