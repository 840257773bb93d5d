#pragma once
// The dump of the place file (see ExpDump).
#include "exchange/ExpDump.h"

class ExpDumpPlts : public ExpDump {
 public:
  ExpDumpPlts();

 protected:
  int16_t AantalRecords() override;
  bool Kolommen(int16_t r, std::vector<std::string>& kolommen) override;
};
