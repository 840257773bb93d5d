#pragma once
// Ending the program from anywhere, as the runtime's End statement did.

namespace forms {

// Thrown by End(); the program's main loop (or a test) catches it.
struct ProgramEnd {};

// Closes every window (without running their Unload events) and every open
// file, and ends the program.
[[noreturn]] void End();

// Closes every window without running their Unload events; windows whose
// handlers are still on the stack are destroyed once those have returned.
void UnloadAll();

}  // namespace forms
