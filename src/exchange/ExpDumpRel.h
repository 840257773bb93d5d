#pragma once
// The dump of the relation file (see ExpDump).
#include "exchange/ExpDump.h"

class ExpDumpRel : public ExpDump {
 public:
  ExpDumpRel();

 protected:
  int16_t AantalRecords() override;
  bool Kolommen(int16_t r, std::vector<std::string>& kolommen) override;
};
