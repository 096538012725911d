// What the controls (prompts, buttons, fields, lists, scroll bars) share: how a click and a
// typed character look as events, the field well they are drawn in, and the way a hotkey
// moves the keyboard focus. Every control follows the same rhythm: its region (cells of the
// client area), its focus, its response to events, its painting.
#pragma once

#include <optional>
#include <string_view>

#include "kit/Event.h"
#include "kit/Geometry.h"
#include "kit/Painter.h"
#include "kit/WindowObject.h"

namespace kit::control {

// The left button went down, or came up, with this mouse event.
bool IsLeftPress(const Event& event);
bool IsLeftRelease(const Event& event);

// Enter on either keyboard, or Space: the keys that work a focused button or list entry.
bool IsActivateKey(const Event& event);

// The character a key event types into a field, or 0 for editing, function, Alt and Ctrl
// keys.
char TypedCharacter(const Event& event);

// Where Up, Down, Page Up, Page Down, Home and End move a line position (a list's
// current entry, a text's first line), unclamped; nullopt for any other key.
std::optional<int> LineKeyTarget(const Event& event, int position, int pageLines, int lastLine);

// The background of a field or list: a sunken white well when it has a border, the face
// colour of the window otherwise.
void PaintWell(Painter& painter, const Rect& region, bool border);

// Text drawn only inside `clip` (and the painter's own clip).
void ClippedText(Painter& painter, const Rect& clip, int x, int y, std::string_view text, std::uint8_t colour,
                 bool hotkeys = false);

// Gives the keyboard focus to the first object after `object` in its window that takes it.
void FocusNextAfter(WindowObject& object);

}  // namespace kit::control
