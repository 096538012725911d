#include "view/PointEntry.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "settings/Settings.h"
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/ModalLoop.h"
#include "kit/WindowManager.h"
#include "view/Colours.h"
#include "view/Mapping.h"
#include "view/PositionWindow.h"

namespace {

// The last point entered; a view that cannot map points leaves it as it was.
BoardPoint lastBoardPoint;

// Rounds to a multiple of the snap in 16-bit arithmetic: to the nearest one for
// non-negative values, halves upward.
std::int16_t Snap(std::int16_t value, int snap)
{
    const auto shifted = static_cast<std::int16_t>(value + snap / 2);
    return static_cast<std::int16_t>(shifted / snap * snap);
}

// With no input to take (no running desktop, or loops that must end) a press of the
// cancel button and its release come back in turn, so that both a wait for a press and a
// wait for the release end, and the asking command ends with them.
kit::Event CancelInTurn()
{
    static bool pressed = false;
    pressed = !pressed;
    return kit::Event::Mouse(0, 0, pressed ? kCancelButton : 0);
}

// Hands events to the window manager until a mouse event has been handed on, and returns
// that event as it came from the queue; none when the loops must end.
std::optional<kit::Event> NextMouseEvent()
{
    if (!kit::CurrentDesktop()) return std::nullopt;
    while (std::optional<kit::Event> taken = kit::TakeEvent()) {
        kit::Event event = *taken;
        kit::HandOn(event);
        if (taken->IsMouse()) return taken;
    }
    return std::nullopt;
}

// Whether the pixel shows the current view: inside its region, and no other window lies
// over it there.
bool ShowsCurrentView(int screenX, int screenY)
{
    const kit::Desktop* desktop = kit::CurrentDesktop();
    if (!desktop || !CurrentView || !CurrentView->ViewRegion().Contains(screenX, screenY)) return false;
    const kit::Window* window = CurrentView->Parent();
    return !window || desktop->display.Owner(screenX, screenY) == window->Id();
}

// Whether the pixel lies on the desktop, outside every window.
bool OnDesktop(int screenX, int screenY)
{
    const kit::Desktop* desktop = kit::CurrentDesktop();
    return desktop && desktop->display.Bounds().Contains(screenX, screenY) &&
           desktop->display.Owner(screenX, screenY) == 0;
}

}  // namespace

// The screen point is mapped through the current view (the one the user worked in last,
// usually the one under the pointer); the outside test is against the caller's view.
std::uint16_t PickPoint(BoardView* view, std::int16_t& boardX, std::int16_t& boardY, int& screenX, int& screenY)
{
    const std::optional<kit::Event> input = NextMouseEvent();
    const kit::Event event = input ? *input : CancelInTurn();
    screenX = event.position.x;
    screenY = event.position.y;

    if (input && CurrentView) {
        if (const std::optional<BoardPoint> mapped = MapToBoard(*CurrentView, screenX, screenY)) {
            const int snap = std::max<int>(settings.snap, 1);
            lastBoardPoint = {Snap(mapped->x, snap), Snap(mapped->y, snap)};
            if (PositionWindow* position = PositionWindow::Instance()) position->Show(lastBoardPoint.x, lastBoardPoint.y);
        }
    }
    boardX = lastBoardPoint.x;
    boardY = lastBoardPoint.y;

    std::uint16_t code = event.rawCode;
    if (code & kAnyButton) {
        const bool outside = view && OutsideBoardRectangle(*view, boardX, boardY);
        const bool covered = input && CurrentView && !ShowsCurrentView(screenX, screenY);
        if (outside || covered) code |= kCancelButton;
    }
    return code;
}

// The strip and the text are drawn in the view's whole region, whatever its clip region.
void StatusLine(BoardView* view, const char* format, ...)
{
    if (!view) return;
    char text[BoardView::kStatusCapacity + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    view->statusText = text;

    const kit::Rect region = view->ViewRegion();
    kit::Painter painter = view->MakeViewPainter(region);
    painter.FillRect({region.left, region.top, region.right, region.top + kStatusStripHeight - 1},
                     ScreenColourOf(kBackgroundColour));
    painter.Text(region.left, region.top + 2, view->statusText, ScreenColourOf(kHighlightColour));
}

PickedPoint PickOnce(BoardView* view)
{
    PickedPoint point;
    point.buttons = PickPoint(view, point.x, point.y, point.screenX, point.screenY);
    point.onView = ShowsCurrentView(point.screenX, point.screenY);
    point.onDesktop = OnDesktop(point.screenX, point.screenY);
    return point;
}

PickedPoint WaitForPress(BoardView* view)
{
    PickedPoint point = PickOnce(view);
    while (!(point.buttons & kAnyButton)) point = PickOnce(view);
    return point;
}

PickedPoint WaitForRelease(BoardView* view)
{
    PickedPoint point = PickOnce(view);
    while (point.buttons & kAnyButton) point = PickOnce(view);
    return point;
}
