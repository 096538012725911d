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
// its code, with the snapped board point and the screen point in the out arguments. A
// press outside the caller's board rectangle, or on a pixel that the current view does not
// show (another window lies over it there: the pull-down menu whose item the press
// chooses, say), comes back with the cancel button added.
std::uint16_t PickPoint(BoardView* view, std::int16_t& boardX, std::int16_t& boardY, int& screenX, int& screenY);

// A board point with the buttons that were down when it was taken, and its screen pixel.
struct PickedPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t buttons = 0;
    int screenX = 0;
    int screenY = 0;
    bool onView = false;     // on a pixel the current view shows
    bool onDesktop = false;  // on the desktop, where no window lies

    bool Pressed() const { return (buttons & kAnyButton) != 0; }
    // The right button, or a press that did not land on the view.
    bool Cancelled() const { return (buttons & kCancelButton) != 0; }
    bool Left() const { return (buttons & kAcceptButton) != 0; }  // not the middle one
};

// One PickPoint.
PickedPoint PickOnce(BoardView* view = CurrentView);

// PickPoint again and again until a button shows (a press), or until none does (a
// release wait: the point is then where the buttons were let go).
PickedPoint WaitForPress(BoardView* view = CurrentView);
PickedPoint WaitForRelease(BoardView* view = CurrentView);

// The strip at the top of a view that the status line clears and writes on, in pixels.
constexpr int kStatusStripHeight = kit::Painter::kCellHeight + 2;

// Formats a prompt (printf style) into the view's status text and shows it.
void StatusLine(BoardView* view, const char* format, ...) __attribute__((format(printf, 2, 3)));
