#pragma once
// The keyboard's layout between key codes and characters: what a key types
// (also a key code that a KeyDown handler put in place of the key pressed)
// and which key types a character (for a player that types text).
#include <cstdint>

namespace forms {

struct KeyStroke {
  int16_t keyCode = 0;  // 0: a character no single key types (composed)
  int16_t shift = 0;
};

// The character the key types; 0 for a key without one.
char KeyCharacter(int16_t keyCode, int16_t shift);
KeyStroke KeyOfCharacter(char character);

}  // namespace forms
