// How commands talk to the user: PickPoint takes the next mouse event as a snapped board
// point with the button state, and StatusLine writes a prompt at the top of a view.
#pragma once

#include <cstdint>

#include "view/BoardView.h"

// Result bits of PickPoint (the raw code of the mouse event that ended the call).
constexpr std::uint16_t kAcceptButton = 0x0100;  // left
constexpr std::uint16_t kCancelButton = 0x0200;  // right, or a press outside the view
constexpr std::uint16_t kMiddleButton = 0x0400;
constexpr std::uint16_t kAnyButton = 0x0700;

// Hands every event to the window manager until a mouse event has been handed on; returns
// its code, with the snapped board point and the screen point in the out arguments.
std::uint16_t PickPoint(BoardView* view, std::int16_t& boardX, std::int16_t& boardY, int& screenX, int& screenY);

// Formats a prompt (printf style) into the view's status text and shows it.
void StatusLine(BoardView* view, const char* format, ...) __attribute__((format(printf, 2, 3)));
