#pragma once
// The program's texts are code page 1252; the toolkit's are Unicode. They
// meet here, at the edge of every widget, and nowhere else. Every character
// of code page 1252 is one UTF-16 unit, so positions in a text are the same
// on both sides.
#include <QString>
#include <string>
#include <string_view>

namespace qtui {

QString ToQt(std::string_view text);
// A character that code page 1252 cannot hold becomes "?".
std::string FromQt(const QString& text);

}  // namespace qtui
