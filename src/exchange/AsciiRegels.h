#pragma once
// The lines of the ASCII export: fixed-width fields one after the other, so
// that a field is found by its position. A person or relation line refers to
// other records only when they are in the export selection; the remarks of
// its fields go to the remark file as they are met.
#include <cstdint>
#include <string>

class ExpBestand;
class ExpVerslag;
class OpmEigenaar;

struct AsciiUitvoer {
  ExpBestand& personen;
  ExpBestand& relaties;
  ExpBestand& opmerkingen;
  ExpVerslag& log;
  // The lengths of the two selection lists as the run knows them.
  int16_t aantalPersonen;
  int16_t aantalRelaties;
};

// One line for a selected person: empty when it is a continuation record
// or cannot be read (which is logged as missing).
void AsciiPersoonsregel(int16_t nr, AsciiUitvoer& uit);
// One line for a selected relation, the same way.
void AsciiRelatieregel(int16_t nr, AsciiUitvoer& uit);

// The remark lines of one category of one owner ("P12", "R88"): the lines
// of each of its remarks in turn, numbered 1 to 10 for the first remark,
// 11 to 20 for the second, and so on; a broken chain ends them with a line
// in the log.
void SchrijfAsciiOpmerkingen(ExpBestand& opmerkingen, ExpVerslag& log, const std::string& eigenaar, int16_t rubriek,
                             OpmEigenaar& bron);

// The field forms, by themselves for their tests.
std::string AsciiNummer(long nr);                               // 5 characters, "00007", "000-2"
std::string AsciiTekst(const std::string& tekst, int breedte);  // filled with blanks or cut
std::string AsciiDatum(int32_t datum);                          // 8 characters: blanks or the digits
