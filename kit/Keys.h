// PC BIOS key codes (scan code << 8 | character) for the characters of a US keyboard,
// and the Alt combinations, which carry the scan code alone.
#pragma once

#include <cstdint>

#include "kit/Event.h"

namespace kit::keys {

// The code of the key that types `c` (with Shift where the character needs it).
std::uint16_t OfChar(char c);

// Alt with a letter or digit: the scan code with character 0.
std::uint16_t Alt(char letter);

// The letter or digit of an Alt combination, in lower case; 0 when the event is none.
char AltLetter(const Event& event);

// Ctrl with a letter, with or without Shift: the letter's scan code with the control
// character (Ctrl+Z is 0x2C1A).
std::uint16_t Control(char letter);
// Whether the event is Ctrl with this letter (Shift or not, as its shift state says).
bool IsControl(const Event& event, char letter);
bool ShiftHeld(const Event& event);

// The event of typing `c`.
inline Event Typed(char c) { return Event::Key(OfChar(c)); }
inline Event AltKey(char letter) { return Event::Key(Alt(letter), kAlt); }

}  // namespace kit::keys
