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
#include "support/ProgramFixture.h"

namespace kwfam {

using Velden = std::vector<std::pair<std::string, std::string>>;

class Familie {
 public:
  // A person with the given fields ("Voornaam", "GebDatum" "dd-mm-yyyy", ...).
  int16_t Persoon(const std::string& voornaam, const std::string& achternaam, const std::string& geslacht,
                  const Velden& velden = {});
  // A relation of man and vrouw (0 for none) with its fields and children;
  // the partners get it in their next relation slot, the children as their
  // parents' relation.
  int16_t Relatie(int16_t man, int16_t vrouw, const Velden& velden = {}, std::initializer_list<int16_t> kinderen = {});
  int16_t Plaats(const std::string& naam);
  // A remark of the given lines on a person (rubriek > 0) or on a relation
  // (relatie, rubriek < 0), for the outputs in prog.
  void Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, int16_t prog, std::vector<std::string> regels);

 private:
  std::map<int16_t, int> relaties_;
  int16_t plaatsen_ = 1;
};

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
  // elder brother Klaas; his mother Grietje de Boer; Pieter's parents Hendrik and Aaltje, and Grietje's father Willem
  // alone. Years, places and marriages for the chart.
  int16_t stamboom();
  // The report against tests/reports/ahnentafel/golden/<naam>.
  static void vergelijkGolden(const std::string& naam, const std::string& inhoud);

  Familie fam;
};

}  // namespace kwfam
