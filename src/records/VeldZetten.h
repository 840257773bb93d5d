#pragma once
// Setting one field of a record buffer from a text, as every record class's
// Zet does: the field is named by a key (compared exactly, capitals
// included) and the value always comes as text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tekenset.h"

namespace records {

// Tekst: read and written in code page 437 (names, the profession). Code:
// letters that read as their bytes stand (sex, qualifiers, religion and
// union-kind codes) and are written converted.
enum class VeldSoort : uint8_t { Tekst, Code, Getal, Datum, Vlag };

struct VeldSleutel {
  std::string_view sleutel;
  VeldSoort soort;
  uint8_t positie;
  // Tekst, Code: the width. Datum: the position of the year (the day-and-month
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
// Leading and trailing spaces removed, converted as the field's character
// set writes it (code page 437 unless told otherwise), stored left-aligned
// (cut after the conversion). A text that reads as the field reads now
// leaves the field's bytes as they are: text the DOS program wrote holds
// bytes that no text of the program writes, and an unchanged field keeps
// them.
void ZetTekstVeld(char* veld, size_t breedte, std::string_view waarde, Tekenset tekenset = Tekenset::Dos);
// The characters the field holds now that ZetTekstVeld with `waarde` would
// store otherwise (none when it leaves the field as it is).
std::vector<AnderTeken> TekstVeldAnders(const char* veld, size_t breedte, std::string_view waarde,
                                        Tekenset tekenset = Tekenset::Dos);
// The same for the text field that `veld` names; none for any other key.
std::vector<AnderTeken> VeldAnders(std::span<const VeldSleutel> sleutels, const char* buffer, const std::string& veld,
                                   const std::string& waarde);

}  // namespace records
