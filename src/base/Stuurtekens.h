#pragma once
// Control characters in texts: the codes below the blank and DEL, the tab
// apart, which every reader takes for white space (the import's log also
// separates its fields with it). GEDCOM has no place for them, a printer or
// a terminal takes them for commands (ESC), and many readers end a text at
// a NUL: the GEDCOM import stores none, and no log or message holds one.
#include <string>
#include <string_view>

bool HeeftStuurtekens(std::string_view tekst);
// The text with each control character a blank.
std::string ZonderStuurtekens(std::string_view tekst);
// The text as a log or a message shows it: each control character by its
// name between angle brackets ("<NUL>", "<ESC>", "<CR>"), as ANSEL's marks
// without a letter are shown ("<hacek>").
std::string StuurtekensZichtbaar(std::string_view tekst);
