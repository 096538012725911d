// Presses as the Edit menu's commands take them: a press counts as a board point only where
// it lands on the current view itself. The point entry hands every event to the window
// manager first, so the press that chooses an item of a pull-down menu lying over the view
// (or a button of a dialog there) also comes back as a point inside the board rectangle;
// taken as a point, it would move, copy, turn or delete something just before the item
// ends the command. Here it counts like a press outside the view.
#pragma once

#include "commands/Interaction.h"
#include "kit/Desktop.h"
#include "kit/Screen.h"
#include "kit/Window.h"
#include "view/Mapping.h"
#include "view/PointEntry.h"

// A mouse event as a board point, and whether a press in it landed on the view.
struct ViewPress {
    PickedPoint point;
    bool onView = false;  // inside the board rectangle, on a pixel that the view shows

    bool Pressed() const { return point.buttons & kAnyButton; }
    // The right button, or a press anywhere but on the view.
    bool Cancelled() const { return point.Cancelled() || !onView; }
};

// Whether the pixel shows the current view: no other window covers it there.
inline bool ShowsCurrentView(int screenX, int screenY)
{
    const kit::Desktop* desktop = kit::CurrentDesktop();
    if (!desktop || !CurrentView || !CurrentView->ViewRegion().Contains(screenX, screenY)) return false;
    const kit::Window* window = CurrentView->Parent();
    return !window || desktop->display.Owner(screenX, screenY) == window->Id();
}

// The next mouse event, pressed or not.
inline ViewPress NextViewPoint()
{
    ViewPress press;
    press.point = PickOnce();
    press.onView = CurrentView && ShowsCurrentView(press.point.screenX, press.point.screenY) &&
                   !OutsideBoardRectangle(*CurrentView, press.point.x, press.point.y);
    return press;
}

// Waits for a press and gives its point.
inline ViewPress WaitForViewPress()
{
    ViewPress press = NextViewPoint();
    while (!press.Pressed()) press = NextViewPoint();
    return press;
}
