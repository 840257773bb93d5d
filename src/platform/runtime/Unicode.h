#pragma once
// Conversion between code page 1252 (the program's texts) and UTF-8 (the
// desktop and the Linux file system).
#include <string>
#include <string_view>

namespace rt {

std::string Cp1252ToUtf8(std::string_view text);
// A character that code page 1252 cannot hold becomes "?".
std::string Utf8ToCp1252(std::string_view text);

}  // namespace rt
