/*
 * Follow takes the old band away and draws the new one as an overlay of the current view; Hide
 * draws it once more on the view it was drawn on, which in exclusive-or mode removes it.
 */
#include "commands/RubberBand.h"

#include <algorithm>

#include "boardwindow/BoardWindowView.h"
#include "view/Colours.h"
#include "view/Drawing.h"

namespace {

void Line(BoardView* view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    DrawLine(view, x1, y1, x2, y2, kHighlightColour, 1);
}

}  // namespace

bool SamePlace(const PickedPoint& a, const PickedPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

void RubberBand::Follow(const PickedPoint& to)
{
    if (SamePlace(to, to_)) return;
    Hide();
    to_ = to;
    // At the corner nothing is drawn and view_ stays none, so a later Hide touches no view.
    if (SamePlace(to, from_) || !CurrentView) return;
    view_ = CurrentView;
    view_->AddOverlay(this);
    Draw();
}

void RubberBand::Hide()
{
    // A view closed since is left alone; view_ is cleared either way.
    if (view_ && BoardWindowView::IsLive(view_)) {
        view_->RemoveOverlay(this);
        Draw();
    }
    view_ = nullptr;
    to_ = from_;
}

void RubberBand::Draw() const
{
    const std::int16_t x1 = from_.x;
    const std::int16_t y1 = from_.y;
    const std::int16_t x2 = to_.x;
    const std::int16_t y2 = to_.y;
    if (shape_ == Shape::Line) {
        Line(view_, x1, y1, x2, y2);
        return;
    }
    // The four sides of the rectangle: from (0,0) to (10,5) these are y=5, x=10, x=0 and y=0.
    Line(view_, x1, y2, x2, y2);
    Line(view_, x2, y1, x2, y2);
    Line(view_, x1, y1, x1, y2);
    Line(view_, x1, y1, x2, y1);
}
