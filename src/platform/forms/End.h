#pragma once
// Ending the program from anywhere, as the runtime's End statement did.

namespace forms {

// Thrown by End(); the program's main loop (or a test) catches it.
struct ProgramEnd {};

// Closes every open file and ends the program.
[[noreturn]] void End();

}  // namespace forms
