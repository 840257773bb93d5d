#pragma once
// The character set a GEDCOM file states in its header, and the conversion
// of the texts the import takes over into the program's character set.
#include <string>
#include <string_view>

namespace gedcom {

// Empty until the header's CHAR line is read, so that texts before it stay
// as read.
enum class Tekenset { Geen, Ascii, Ansel, Cp437, Cp850, Win1252, Utf8 };

// The set that the value of a CHAR line names, compared without the blanks
// around it and otherwise exactly; only UTF-8 is known in any letter case
// and with or without its dash ("UTF-8", "utf-8", "UTF8"). A value it does
// not know gives ASCII: the texts stay as read.
Tekenset TekensetVan(std::string_view waarde);
// Whether the value names a set TekensetVan knows (ASCII and ANSI included).
bool IsBekendeTekenset(std::string_view waarde);

// What the first bytes of a file say of its encoding: a UTF-8 byte-order
// mark (which then wins over the header's CHAR line), UTF-16 in either byte
// order (by its byte-order mark, or by the zero byte beside the first
// character), or nothing.
enum class Codering { Onbekend, Utf8Bom, Utf16 };
Codering CoderingVan(std::string_view bytes);

// A text of a single-byte set converted; ASCII, WIN, UTF-8 and no set leave
// it as it is.
std::string ConverteerTekenset(Tekenset tekenset, std::string_view tekst);

// Whether the bytes are UTF-8 throughout; the last character may be cut off
// by their end, as in a file that broke off.
bool IsUtf8(std::string_view bytes);
// The same, with at least one character of more than one byte: a file that
// names no character set is then UTF-8.
bool IsUtf8MetLetters(std::string_view bytes);

// A character the program lacks: a byte that code page 1252 leaves
// undefined, so that it is not taken for a "?" the file holds (which marks
// an uncertain place), and that the record files store as "?".
inline constexpr char kOnbekendTeken = '\x81';

// A line's value as the import works with it, in the program's character
// set: every value is converted as it is read, so that names are cut to
// their fields by characters, not bytes, and a log line quotes the letters
// the user reads. A character of a UTF-8 file that the program lacks becomes
// kOnbekendTeken, and so does what is no UTF-8 character: a byte out of
// place, and a form UTF-8 does not allow (a longer form than the character
// needs, a surrogate half, a number beyond U+10FFFF).
std::string DecodeerWaarde(Tekenset tekenset, std::string waarde);

// Whether a value, read in the set, holds a character that the program has
// only as text that stands for it ("-L" for the L with a stroke of an ANSEL
// file): the import logs each such value it stores.
bool WordtBenaderd(Tekenset tekenset, std::string_view waarde);
// The log line's words for such a value, between the record and the line.
inline constexpr const char* kBenaderd = " - Tekens die het programma niet kent, benaderd: ";

// A log line as the user reads it: kOnbekendTeken shown as "?", and each
// control character by its name (StuurtekensZichtbaar).
std::string LeesbaarInLog(std::string regel);

// Whether a text of the program's character set holds a character that code
// page 437, the record files' character set, lacks: a field stores it as "?".
bool VervangtTekens(std::string_view tekst);
// Whether it holds one that a field stores as other characters that stand
// for it ("/O" for the O with a stroke, "..." for the ellipsis). In a file
// this program wrote, a letter that a field stores as the caret or tilde
// before it ("~a" for the a with a tilde) is not counted: the export wrote
// that letter from just those two characters, which the import stores again.
bool BenadertTekens(std::string_view tekst, bool eigenBestand);
// The source that heads this program's own export (HEAD SOUR).
inline constexpr std::string_view kEigenBron = "MV77_voor_Windows";
// The log line's words for a value with such characters, between the record
// and the line; a value named already for a character stored as "?", or
// for one read as a stand-in (kBenaderd), is not named again.
inline constexpr const char* kVervangen = " - Tekens die niet kunnen worden opgeslagen, vervangen door \"?\": ";
inline constexpr const char* kOpgeslagenBenaderd = " - Tekens die niet kunnen worden opgeslagen, benaderd: ";

}  // namespace gedcom
