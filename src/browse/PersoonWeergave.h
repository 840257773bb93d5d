#pragma once
// What the person view and the person edit window show of one person: the
// record's own fields, the place names and religion name they stand for,
// the first line of the general remark, up to five relations with their
// partners and the parents from the parents' relation. Read once, shown by
// each window in its own controls.
#include <array>
#include <cstdint>
#include <string>

#include "records/PersoonMV77.h"

// A person named beside a number, as HeleNaam reads it.
struct GenoemdePersoon {
  int16_t nr = 0;
  bool gelezen = false;  // false for number 0 and for an unreadable record
  std::string voornaam;
  std::string achternaam;
};

// The names of a readable person with each empty one replaced by standaard;
// both empty for number 0 or an unreadable record.
void NamenMetStandaard(const GenoemdePersoon& persoon, const std::string& standaard, std::string& voornaam,
                       std::string& achternaam);

// One relation row: the relation and its partner (0 when the relation
// cannot be read or names nobody on the other side).
struct RelatieRij {
  int16_t relatie = 0;
  bool gelezen = false;
  GenoemdePersoon partner;
};

// The four events in the order birth, baptism, death, burial.
inline constexpr int kGeboorte = 0, kDoop = 1, kOverlijden = 2, kBegrafenis = 3;

struct PersoonWeergave {
  bool vervolgrecord = false;
  std::string achternaam, voornaam, geslacht, beroep;
  std::string gebCorr, ovlCorr;
  std::array<std::string, 4> datum;   // ten characters each
  std::array<int16_t, 4> plaatsNr{};  // as stored, with the 10000 or 20000 of a qualified place
  std::array<std::string, 4> plaatsNaam;
  std::string religie, religieNaam;
  bool crematie = false;
  int16_t relNrOuders = 0;
  int16_t opmRecord = 0, opmCode = 0;
  std::string algemeneOpm;             // first line of the general remark
  int16_t aantalRelaties = 0;          // the leading slots that hold a relation
  std::array<RelatieRij, 6> relaties;  // 1 to 5
  bool oudersGelezen = false;          // the parents' relation was read
  GenoemdePersoon vader, moeder;
};

// Reads person nr with the records it points to. False, with w unchanged,
// when the person itself cannot be read (the record class reports a read
// error). An unreadable continuation record shows "Leesfout bij
// persoonsrecord" and leaves relations 3 to 5 empty.
bool LeesPersoonWeergave(int16_t nr, PersoonWeergave& w);
// The same for the person in the buffer (an empty buffer for a new person);
// the buffer is used for reading the partners and parents afterwards.
PersoonWeergave WeergaveVanBuffer(PersoonMV77& persoon);
