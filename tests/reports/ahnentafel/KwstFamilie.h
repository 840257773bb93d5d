#pragma once
// Small families for the ahnentafel tests, written through the record
// classes into an empty set: persons, relations with their children,
// places and remarks. The program directory gets a settings file with the
// defaults and a temporary directory for the report files.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Voortgang.h"
#include "support/Familie.h"
#include "support/ProgramFixture.h"

namespace kwfam {

using Velden = testsupport::FamilieVelden;
using Familie = testsupport::Familie;

// Settings file, temporary directory, empty set and shared state.
class KwstTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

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

  Familie fam;
};

}  // namespace kwfam
