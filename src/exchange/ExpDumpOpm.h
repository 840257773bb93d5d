#pragma once
// The dump of the remark file (see ExpDump).
#include "exchange/ExpDump.h"

class ExpDumpOpm : public ExpDump {
 public:
  ExpDumpOpm();

 protected:
  int16_t AantalRecords() override;
  bool Kolommen(int16_t r, std::vector<std::string>& kolommen) override;
};
