#pragma once
// The dump of the remark file (see ExpDump).
#include <optional>

#include "exchange/ExpDump.h"
#include "records/OpmRegelsNaBreuk.h"

class ExpDumpOpm : public ExpDump {
 public:
  ExpDumpOpm();

 protected:
  // A new count starts a new walk of the file, which finds again which
  // lines begin after a line break.
  int16_t AantalRecords() override;
  bool Kolommen(int16_t r, std::vector<std::string>& kolommen) override;
  // The text keeps the blanks typed after a line break.
  std::string Kolom(size_t i, const std::string& waarde) const override;

 private:
  std::optional<OpmRegelsNaBreuk> naBreuk_;
};
