#pragma once
// The choices of the family sheet, set by its start and options dialogs and
// read by the sheet writer.
#include <cstdint>

struct GezinParameters {
  int16_t GezinshoofdNr = 0;
  int16_t GezinSoortUitv = 0;  // 0 compact, 1 extended, 2 the F6 form
  int16_t GezinOokNummers = 0;
  int16_t GezinOokOpm = 0;
  int16_t GezinAantalOpm = 0;  // remark records; a chain starting beyond it is not read
};

GezinParameters& GZ();
