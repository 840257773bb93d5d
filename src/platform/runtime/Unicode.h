#pragma once
// Conversion between code page 1252 (the program's texts) and UTF-8 (the
// desktop and the Linux file system).
#include <string>
#include <string_view>

namespace rt {

std::string Cp1252ToUtf8(std::string_view text);
// A character that code page 1252 cannot hold becomes "?", and so does
// every byte that is no part of a character, and every sequence of the form
// of one that UTF-8 does not allow (a longer form than the character needs,
// a surrogate half, a number beyond U+10FFFF) as a whole.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace rt
