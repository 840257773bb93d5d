#pragma once
// Key codes and modifier masks of the keyboard events, numbered as the
// original runtime numbered them (the Windows virtual-key codes), so that key
// filters written against those numbers work unchanged.
#include <cstdint>

namespace forms {

// Modifier mask passed as Shift to KeyDown handlers.
inline constexpr int16_t vbShiftMask = 1;
inline constexpr int16_t vbCtrlMask = 2;
inline constexpr int16_t vbAltMask = 4;

inline constexpr int16_t vbKeyBack = 8;
inline constexpr int16_t vbKeyTab = 9;
inline constexpr int16_t vbKeyReturn = 13;
inline constexpr int16_t vbKeyShift = 16;
inline constexpr int16_t vbKeyControl = 17;
inline constexpr int16_t vbKeyMenu = 18;  // Alt
inline constexpr int16_t vbKeyEscape = 27;
inline constexpr int16_t vbKeySpace = 32;
inline constexpr int16_t vbKeyPageUp = 33;
inline constexpr int16_t vbKeyPageDown = 34;
inline constexpr int16_t vbKeyEnd = 35;
inline constexpr int16_t vbKeyHome = 36;
inline constexpr int16_t vbKeyLeft = 37;
inline constexpr int16_t vbKeyUp = 38;
inline constexpr int16_t vbKeyRight = 39;
inline constexpr int16_t vbKeyDown = 40;
inline constexpr int16_t vbKeyInsert = 45;
inline constexpr int16_t vbKeyDelete = 46;
inline constexpr int16_t vbKey0 = 48;        // digits 48..57
inline constexpr int16_t vbKeyA = 65;        // letters 65..90
inline constexpr int16_t vbKeyNumpad0 = 96;  // keypad digits 96..105
inline constexpr int16_t vbKeyMultiply = 106;
inline constexpr int16_t vbKeyAdd = 107;
inline constexpr int16_t vbKeySeparator = 108;
inline constexpr int16_t vbKeySubtract = 109;
inline constexpr int16_t vbKeyDecimal = 110;
inline constexpr int16_t vbKeyDivide = 111;
inline constexpr int16_t vbKeyF1 = 112;  // F1..F12 112..123
inline constexpr int16_t vbKeyF2 = 113;
inline constexpr int16_t vbKeyF3 = 114;
inline constexpr int16_t vbKeyF4 = 115;
inline constexpr int16_t vbKeyF5 = 116;
inline constexpr int16_t vbKeyF6 = 117;
inline constexpr int16_t vbKeyF7 = 118;
inline constexpr int16_t vbKeyF8 = 119;
inline constexpr int16_t vbKeyF9 = 120;
inline constexpr int16_t vbKeyF10 = 121;
inline constexpr int16_t vbKeyF11 = 122;
inline constexpr int16_t vbKeyF12 = 123;
inline constexpr int16_t vbKeyNumlock = 144;

}  // namespace forms
