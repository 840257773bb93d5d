#pragma once
// Setting one field of a record buffer from a text, as every record class's
// Zet does: the field is named by a key (compared exactly, capitals
// included) and the value always comes as text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace records {

enum class VeldSoort : uint8_t { Tekst, Getal, Datum, Vlag };

struct VeldSleutel {
  std::string_view sleutel;
  VeldSoort soort;
  uint8_t positie;
  // Tekst: the width. Datum: the position of the year (the day-and-month
  // field is at positie). Others: unused.
  uint8_t extra = 0;
  // Vlag: the letters stored for the number 0, for 1 and for any other number.
  char letters[3] = {' ', ' ', ' '};
};

// Sets the field that `veld` names; a key missing from the table, or a number
// that does not fit in 16 bits, shows its message and changes nothing.
void ZetVeld(std::span<const VeldSleutel> sleutels, char* buffer, const std::string& veld, const std::string& waarde);

// The pieces, for the classes whose Zet does not fit the table.
void MeldOnbekendVeld(const std::string& veld);
void MeldBuitenBereik(const std::string& veld, const std::string& waarde);
// Leading and trailing spaces removed, read from its start, rounded halves to
// even; empty when the number does not fit in 16 bits.
std::optional<int16_t> GetalUitTekst(std::string_view waarde);
// Leading and trailing spaces removed, converted to code page 437, stored
// left-aligned (cut after the conversion).
void ZetTekstVeld(char* veld, size_t breedte, std::string_view waarde);

}  // namespace records
