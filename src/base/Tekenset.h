#pragma once
// How a field of a record file holds its text, and which of the characters
// it holds a new text would store otherwise. Names, places and remark lines
// are converted both ways between code page 437 and the program's character
// set; codes of letters read as their bytes stand and are written
// converted; the province code reads converted and is written as it stands.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Tekenset : uint8_t { Dos, LeesLetterlijk, SchrijfLetterlijk };

// The text the program shows for the bytes of a field, and the bytes it
// writes for a text.
std::string GelezenTekst(std::string_view dos, Tekenset tekenset);
std::string OpgeslagenBytes(std::string_view tekst, Tekenset tekenset);

// Whether a text set into a field that holds the bytes `dos` leaves them as
// they are: it reads as they do. Text the DOS program wrote holds bytes that
// no text of the program writes, and a field left as it was keeps them.
bool HoudtBytes(std::string_view dos, std::string_view tekst, Tekenset tekenset = Tekenset::Dos);
// What a field that reads as `gelezen` reads as once `tekst` is set into it:
// the same when the text keeps its bytes, otherwise the text as the bytes it
// is stored as read back.
std::string GelezenNaOpslaan(std::string_view gelezen, std::string_view tekst, Tekenset tekenset = Tekenset::Dos);

// A character as the program shows it, the byte it was read from, and the
// bytes it would be written as.
struct AnderTeken {
  char teken;
  char dos;
  std::string wordt;
  bool operator==(const AnderTeken&) const = default;
};

// The characters that the bytes `dos` read as, that the text `nieuw` holds
// and that it would write as other bytes than those they were read from:
// once for each such byte, in the order of the stored bytes. Text the DOS
// program wrote can hold such bytes; text this program wrote never does.
std::vector<AnderTeken> AndersOpgeslagen(std::string_view dos, std::string_view nieuw, Tekenset tekenset);
