#pragma once
// Tabs as a printer and a terminal show them: the next character after a
// tab stands at the next stop of 8 columns. A text measured, cut or drawn a
// column a character must have its tabs expanded first.
#include <string>
#include <string_view>

namespace rt {

inline constexpr int kTabStop = 8;

// The text with every tab replaced by the blanks up to the next stop.
std::string ExpandTabs(std::string_view text);

}  // namespace rt
