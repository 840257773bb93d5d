#pragma once
// Keys as scenarios name them: "Enter", "Escape", "F2", "Numpad7", "A",
// "Shift+F3", "Ctrl+S", "Alt+W" (names and modifiers without regard to case).
#include <optional>
#include <string>

#include "platform/forms/Keyboard.h"

namespace scenario {

std::optional<forms::KeyStroke> ParseKey(const std::string& name);

}  // namespace scenario
