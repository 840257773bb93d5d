#pragma once
// The fixture of the export tests: the export set opened as PROEF, whose text
// and temporary directories lie in the program directory, and a fixed clock.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/Steps.h"
#include "support/ProgramFixture.h"

namespace exporttest {

class ExportTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string tekstDir() const;
  // The selection of every person and relation, as "Kies Alles" and "Voeg
  // toe" twice make it.
  static std::vector<headless::Step> KiesAlles();
};

// Sets fields of person nr ("Beroep", "OpmCode" ...) and writes it.
void ZetPersoon(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden);
// The same for relation nr.
void ZetRelatie(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden);

// The lines of a file, each without its CR LF.
std::vector<std::string> Regels(const std::string& tekst);

}  // namespace exporttest
