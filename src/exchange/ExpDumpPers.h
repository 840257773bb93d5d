#pragma once
// The dump of the person file (see ExpDump).
#include "exchange/ExpDump.h"

class ExpDumpPers : public ExpDump {
 public:
  ExpDumpPers();

 protected:
  int16_t AantalRecords() override;
  bool Kolommen(int16_t r, std::vector<std::string>& kolommen) override;
};
