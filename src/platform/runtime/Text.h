#pragma once
// Texts as the original runtime treats them: one byte per character in the
// Windows character set (code page 1252).
#include <string>
#include <string_view>

namespace rt {

// Removes spaces only (tabs and other blanks stay).
std::string Trim(std::string_view text);
// The same as a view into text, without a copy.
std::string_view TrimView(std::string_view text);
// Only the spaces at the end, as a view.
std::string_view RTrimView(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Upper and lower case of code page 1252 text, accented letters included
// (é/É, š/Š, œ/Œ, ÿ/Ÿ); ß and µ have no other case and stay.
char UCaseChar(char c);
char LCaseChar(char c);
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// Left, Right and Mid with the runtime's forgiving bounds (1-based start).
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);
std::string Mid(std::string_view text, long start, long length = -1);

// The 1-based position of what in text from start on, 0 when absent.
long InStr(std::string_view text, std::string_view what, long start = 1);

}  // namespace rt
