/*
 * Builds the small test data set: four record files opened on numbers 1 to 4, each starting with
 * its administration record. Persons, relations, remarks and places are then written in number
 * order. Every step is checked by Verwacht, so the first failure throws and stops the build. The
 * persons' numbers come from the file's record count, so the order of writes fixes which number
 * each record gets.
 */
#include "support/ProefSet.h"

#include <stdexcept>

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace proef {

namespace {

// Throws rather than returning, so a half-built set never reaches a test.
void Verwacht(bool gelukt, const std::string& wat) {
  if (!gelukt) throw std::runtime_error("test data set: " + wat + " failed");
}

// The relation number is put in HM().RelNr just before Schrijf, which is given no number here,
// unlike the place's Schrijf.
void VoegRelatieToe(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden) {
  RelatieMV77 relatie;
  Verwacht(relatie.Nieuw(nr) != 0, "relation " + rt::CStr(nr));
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  HM().RelNr = nr;
  Verwacht(relatie.Schrijf() != 0, "writing relation " + rt::CStr(nr));
}

void VoegPlaatsToe(int16_t nr, const std::string& naam, const std::string& provincie) {
  PlaatsMV77 plaats;
  Verwacht(plaats.Nieuw(nr) != 0, "place " + naam);
  plaats.Zet("Plaatsnaam", naam);
  plaats.Zet("Provcode", provincie);
  Verwacht(plaats.Schrijf(nr) != 0, "writing place " + naam);
}

}  // namespace

// Built once, on the first call. An ovlJaar of 0 means no death date, and an ouders of 0 means no
// parents' relation. Person 23 has an empty sex.
const std::vector<Persoon>& Personen() {
  static const std::vector<Persoon> personen = {
      {2, "Jan", "Jansen", "M", 1901, 1970, 2},      {3, "Pieter", "Jansen", "M", 1870, 1940, 0},
      {4, "Maria", "de Vries", "V", 1875, 1950, 0},  {5, "Anna", "Visser", "V", 1880, 1960, 0},
      {6, "Kees", "Jansen", "M", 1905, 0, 2},        {7, "Grietje", "Bakker", "V", 1878, 1944, 0},
      {8, "Anna", "Visser", "V", 1910, 1990, 3},     {9, "Hendrik", "Visser", "M", 1877, 1939, 0},
      {11, "Johanna", "Jansen", "V", 1908, 0, 2},    {12, "Willem", "de Boer", "M", 1899, 0, 0},
      {13, "Janneke", "Smit", "V", 1912, 0, 0},      {14, "Cornelis", "Mulder", "M", 1890, 1961, 0},
      {15, "Geertruida", "Jansen", "V", 1911, 0, 2}, {16, "Dirk", "Bos", "M", 1885, 1950, 0},
      {17, "Aaltje", "Meijer", "V", 1888, 0, 0},     {18, "Jacob", "de Jong", "M", 1920, 0, 0},
      {19, "Trijntje", "Dekker", "V", 1922, 0, 0},   {20, "Klaas", "Jansen", "M", 1930, 0, 0},
      {21, "Sijtje", "Peters", "V", 1933, 0, 0},     {22, "Gerrit", "Bakker", "M", 1935, 0, 0},
      {23, "Hillegonda", "Kok", "", 1938, 0, 0},
  };
  return personen;
}

void OpenLegeSet() {
  // Empty also when a set was here: a record of it beyond the new counters
  // would count as in use.
  for (const char* naam : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) files::Kill(naam);
  // The record lengths come from the record classes, so the files match what those classes read
  // and write.
  Verwacht(files::OpenRandom(1, "PROEF.PRS", PersoonMV77::kLengte).ok(), "opening PROEF.PRS");
  Verwacht(files::OpenRandom(2, "PROEF.RLT", RelatieMV77::kLengte).ok(), "opening PROEF.RLT");
  Verwacht(files::OpenRandom(3, "PROEF.OPM", OpmMV77::kLengte).ok(), "opening PROEF.OPM");
  Verwacht(files::OpenRandom(4, "PROEF.PLT", PlaatsMV77::kLengte).ok(), "opening PROEF.PLT");
  Verwacht(PersoonMV77().NieuwAdm() != 0, "person administration");
  Verwacht(RelatieMV77().NieuwAdm() != 0, "relation administration");
  Verwacht(OpmMV77().NieuwAdm() != 0, "remark administration");
  Verwacht(PlaatsMV77().NieuwAdm() != 0, "place administration");
}

int16_t VoegPersoonToe(const std::vector<std::pair<std::string, std::string>>& velden) {
  PersoonMV77 persoon;
  // The next number is the record count plus one. BouwProefSet expects its first person to become
  // 2, so after OpenLegeSet the count is 1, the administration record.
  auto nr = static_cast<int16_t>(persoon.AantalRecords() + 1);
  Verwacht(persoon.Nieuw(nr) != 0, "person " + rt::CStr(nr));
  for (const auto& [veld, waarde] : velden) persoon.Zet(veld, waarde);
  HM().PersNr = nr;
  Verwacht(persoon.Schrijf() != 0, "writing person " + rt::CStr(nr));
  return nr;
}

void BouwProefSet() {
  OpenLegeSet();
  for (const Persoon& p : Personen()) {
    // Before person 11, the continuation record is written as number 10, flagged with GebCorr "Z".
    // Personen skips 10, so after person 9 this keeps the numbering in step: 9, then 10, then 11.
    if (p.nr == kPersoonVervolg + 1) VoegPersoonToe({{"GebCorr", "Z"}});
    std::vector<std::pair<std::string, std::string>> velden = {{"Voornaam", p.voornaam},
                                                               {"Achternaam", p.achternaam},
                                                               {"Geslacht", p.geslacht},
                                                               {"GebJaar", rt::CStr(p.gebJaar)},
                                                               {"Ouders", rt::CStr(p.ouders)}};
    // Only the year is filled in, with day and month blank; for example 1970 gives "  -  -1970".
    if (p.ovlJaar != 0) velden.emplace_back("OvlDatum", "  -  -" + rt::CStr(p.ovlJaar));
    if (p.nr == 5) velden.emplace_back("Relatie1", "5");
    // Persons 5 and 9 are the couple of relation 5. Relation3 of person 9 holds -10, the
    // continuation record's number negated.
    if (p.nr == 9) {
      velden.emplace_back("Relatie1", "5");
      velden.emplace_back("Relatie3", rt::CStr(-kPersoonVervolg));
    }
    // The check fails if the count-based numbering ever drifts from the numbers in Personen.
    Verwacht(VoegPersoonToe(velden) == p.nr, "numbering of person " + rt::CStr(p.nr));
  }

  // Relation 2 holds parents 3 and 4 and children 2, 6, 11 and 15, the persons whose ouders is 2.
  // Relation 3 holds mother 7 and child 8.
  VoegRelatieToe(2,
                 {{"ManNr", "3"}, {"VrouwNr", "4"}, {"Kind1", "2"}, {"Kind2", "6"}, {"Kind3", "11"}, {"Kind4", "15"}});
  VoegRelatieToe(3, {{"VrouwNr", "7"}, {"Kind1", "8"}});
  // Written in number order between 3 and 5, as the continuation record flagged with HuwCorr "Z".
  VoegRelatieToe(kRelatieVervolg, {{"HuwCorr", "Z"}});
  VoegRelatieToe(5, {{"ManNr", "9"}, {"VrouwNr", "5"}});

  OpmMV77 opm;
  // For remarks 2 to kLaatsteOpm (3), only Nieuw is called: no fields are set and Schrijf is not
  // called.
  for (int16_t nr = 2; nr <= kLaatsteOpm; ++nr) Verwacht(opm.Nieuw(nr) != 0, "remark " + rt::CStr(nr));

  VoegPlaatsToe(2, "Amsterdam", "NH");
  VoegPlaatsToe(3, "Rotterdam", "ZH");
  VoegPlaatsToe(4, "Amersfoort", "UT");
}

}  // namespace proef
