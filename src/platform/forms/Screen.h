#pragma once
// The screen's mouse pointer (the hourglass during long work) and the
// handling of waiting input in the middle of long work.

namespace forms {

inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;

int MousePointer();
void SetMousePointer(int pointer);

// Lets the user's waiting input (Escape during a long build) be handled,
// then returns.
void DoEvents();

}  // namespace forms
