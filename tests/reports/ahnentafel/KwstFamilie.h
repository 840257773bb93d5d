#pragma once
// The ahnentafel tests in the program directory of the report tests, with
// the options and the table reset, and one family for most of them.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/common/Voortgang.h"
#include "support/Familie.h"
#include "support/RapportFixture.h"

namespace kwfam {

using Velden = testsupport::FamilieVelden;
using Familie = testsupport::Familie;

class KwstTest : public testsupport::RapportTest {
 protected:
  void SetUp() override;

  // The options as the dialog leaves them by default: proband 1, text,
  // no brothers and sisters, remarks on, numbers off, 80 generations.
  void standaardOpties(int16_t proband);
  // Builds the table and writes the report; the file's bytes.
  std::string rapport();
  // The same for another writer of the table and its file.
  std::string rapport(SchrijfUitkomst (*schrijf)(const std::string&, Voortgang&), const std::string& pad);
  // Jan (the proband, the second child of his parents) with his elder
  // sister Els and his wife Marie, whose parents Kees and Anna are known;
  // his father Pieter, who was married before to Trijntje, and Pieter's
  // elder brother Klaas; his mother Grietje de Boer; Pieter's parents
  // Hendrik and Aaltje, and Grietje's father Willem alone. Years, places
  // and marriages for the chart.
  int16_t stamboom();
  // The report against tests/reports/ahnentafel/golden/<naam>.
  static void vergelijkGolden(const std::string& naam, const std::string& inhoud);
};

}  // namespace kwfam
