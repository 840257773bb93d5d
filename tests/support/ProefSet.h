#pragma once
// A small data set for the tests of the entry-field services and the person
// picker, written into the program directory and opened on the numbers 1 to
// 4 as the shell leaves an open set. Persons 2 to 23 (record 10 is the
// continuation record of person 9), relations 2 to 5 (record 4 a
// continuation record), remark records 2 and 3, places 2 to 4.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace proef {

struct Persoon {
  int16_t nr;
  const char* voornaam;
  const char* achternaam;
  const char* geslacht;
  int16_t gebJaar;
  int16_t ovlJaar;
  int16_t ouders;  // the parents' relation
};

// The persons of the set, in record order (the continuation record left out).
const std::vector<Persoon>& Personen();

inline constexpr int16_t kPersoonVervolg = 10;  // continuation record of person 9
inline constexpr int16_t kRelatieVervolg = 4;
inline constexpr int16_t kLaatstePersoon = 23;
inline constexpr int16_t kLaatsteRelatie = 5;
inline constexpr int16_t kLaatsteOpm = 3;

// Writes the set into the program directory and opens it.
void BouwProefSet();

// Opens the four files of the set on 1 to 4, creating them empty with their
// administration records; for tests that add their own records.
void OpenLegeSet();

// Appends a person with the given fields; answers its number.
int16_t VoegPersoonToe(const std::vector<std::pair<std::string, std::string>>& velden);

}  // namespace proef
