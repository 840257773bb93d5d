#pragma once
// The program's name as users know it: the main window's caption and the
// title of every message box.
inline constexpr const char* kProgrammaNaam = "MV77 voor Windows";
