#pragma once
// Small families for the tests, written through the record classes into the
// open (empty) set: persons, relations with their children, places and
// remarks. A write that fails throws, so that no test runs on a set that
// is not what it built.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using FamilieVelden = std::vector<std::pair<std::string, std::string>>;

// The code of a place as a person or relation stores it when the place is
// given as presumed or as uncertain.
std::string VermoedelijkePlaats(int16_t plaats);
std::string OnzekerePlaats(int16_t plaats);

class Familie {
 public:
  // A person with the given fields ("Voornaam", "GebDatum" "dd-mm-yyyy", ...).
  int16_t Persoon(const std::string& voornaam, const std::string& achternaam, const std::string& geslacht,
                  const FamilieVelden& velden = {});
  // A relation of man and vrouw (0 for none) with its fields and children;
  // the partners get it in their next relation slot, the children as their
  // parents' relation.
  int16_t Relatie(int16_t man, int16_t vrouw, const FamilieVelden& velden = {},
                  std::initializer_list<int16_t> kinderen = {});
  int16_t Plaats(const std::string& naam, const std::string& provincie = "NH");
  // A remark of the given lines on a person (rubriek > 0) or on a relation
  // (relatie, rubriek < 0), for the outputs in prog.
  void Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, int16_t prog, std::vector<std::string> regels);
  // One remark line in the next record with its category and owner (a
  // relation for rubriek < 0), not linked into the owner's remarks: enough
  // for what reads the remark file record by record.
  void LosseOpmerking(int16_t eigenaar, int16_t rubriek, const std::string& regel);
  // The text of remark record nr as the DOS program wrote it: these bytes,
  // filled with blanks, whatever they read as.
  void DosRegel(int16_t nr, const std::string& bytes);

 private:
  std::map<int16_t, int> relaties_;
  int16_t plaatsen_ = 1;
};

}  // namespace testsupport
