#pragma once
// The relations of a person and the children of a relation as an export
// takes them: those of the record, and those of its continuation record.
// A continuation record that cannot be read is reported ("Leesfout bij
// persoonsrecord " / "Leesfout bij relatierecord " with its number), logged
// as missing, and gives none.
#include <array>
#include <cstdint>

class ExpVerslag;
class PersoonMV77;
class RelatieMV77;

// Relations 1 to 5 (element 0 unused); 0 where there is none.
std::array<int16_t, 6> ExpRelaties(const PersoonMV77& persoon, ExpVerslag& log);
// Children 1 to 29 (element 0 unused); 0 where there is none.
std::array<int16_t, 30> ExpKinderen(const RelatieMV77& relatie, ExpVerslag& log);
