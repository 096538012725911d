// The board view: the drawing area of a board window, which shows a rectangle of the board
// (origin and extent in board units) in a rectangle of screen pixels (its region), and
// carries its own current layer, visible layers and status line text.
//
// A view normally fills the client area of its window. A detached view draws on a surface
// of its own with a fixed region: pictures made without a window, and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/Painter.h"
#include "kit/Screen.h"
#include "kit/WindowObject.h"

// A figure drawn over a view while a command runs: a rubber band in exclusive-or mode, or
// objects highlighted. A repaint of part of the view paints the board there anew, which
// wipes the figure out in that part; the view then draws its overlays again, in the order
// they were added, clipped to the part, so that the figure stays whole (and drawing a
// rubber band once more takes it away everywhere). A new mapping repaints the whole view,
// so the figures follow it.
class ViewOverlay {
public:
    virtual ~ViewOverlay() = default;
    // Draws the figure once more, in its own mode, through the view's clip region.
    virtual void DrawOverlay() = 0;
    // The view goes away with the overlay still on it.
    virtual void ViewGone() {}
};

class BoardView : public kit::WindowObject {
public:
    static constexpr std::size_t kStatusCapacity = 79;  // characters of the status line
    static constexpr std::int16_t kNewExtent = 4000;    // what a new view shows across and up

    // A view for a window: it fills the window's client area and follows its size.
    BoardView();
    // A detached view on its own surface; `region` is its rectangle of pixels there.
    BoardView(kit::Screen& surface, const kit::Rect& region);
    // A view that goes away is no longer current.
    ~BoardView() override;

    // The view's rectangle of screen pixels (left, top, right, bottom; inclusive).
    kit::Rect ViewRegion() const;

    // A painter for the view's screen, clipped to `clip` and, in a window, to the pixels
    // the window shows.
    kit::Painter MakeViewPainter(const kit::Rect& clip);

    int HandleEvent(kit::Event& event) override;

    // What the view does first with every event: it records its pixel size (before the
    // kit's handling, so on a size change the old size) and resets its clip region to the
    // whole view region.
    void TakeEvent();

    // The figures shown over the view (see ViewOverlay).
    void AddOverlay(ViewOverlay* overlay) { overlays_.push_back(overlay); }
    void RemoveOverlay(ViewOverlay* overlay);
    const std::vector<ViewOverlay*>& Overlays() const { return overlays_; }

    // --- The record: mapping, layers and status text -------------------------------------
    kit::Rect clipRegion;                 // every figure is clipped to it
    std::int16_t currentLayer = 3;
    std::uint16_t visibleLayers = 0xFFFF;
    std::int16_t originX = 0;             // board point at the region's lower-left corner
    std::int16_t originY = 0;
    std::int16_t extentX = kNewExtent;    // board units shown across and up the region
    std::int16_t extentY = kNewExtent;
    std::int16_t pixelWidth = 0;          // right - left and bottom - top as last recorded
    std::int16_t pixelHeight = 0;
    std::string statusText;               // at most kStatusCapacity characters

private:
    // Stores right - left and bottom - top of the region when neither is negative.
    void RecordPixelSize();

    kit::Screen* surface_ = nullptr;      // set for a detached view
    kit::Rect detachedRegion_;
    std::vector<ViewOverlay*> overlays_;
};

// The view the user worked in last; every command, prompt, point entry and redraw works on
// it. None while no board view exists.
extern BoardView* CurrentView;

// Whether an event a view receives means that the user works in it: input (the mouse or
// a key) or its window made the current one. A view becomes the current view only by
// these; a notification that part of it must be painted again (a menu opened over it, a
// window closed above it) only repaints.
bool MeansWorkInView(const kit::Event& event);
