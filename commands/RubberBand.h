// A rubber band: a thin line, or the outline of a rectangle, from a fixed corner to the
// point under the mouse, drawn in exclusive-or mode in the highlight colour so that
// drawing it again takes it away. It is taken away from the view it was drawn on, also
// when the mouse has since moved into another board window (whose view is then the
// current one), and never from a view that no longer exists.
#pragma once

#include "view/BoardView.h"
#include "view/PointEntry.h"

class RubberBand {
public:
    enum class Shape { Line, Rectangle };

    RubberBand(const PickedPoint& from, Shape shape) : from_(from), to_(from), shape_(shape) {}
    ~RubberBand() { Hide(); }
    RubberBand(const RubberBand&) = delete;
    RubberBand& operator=(const RubberBand&) = delete;

    // Shows the band from the corner to `to`; nothing while `to` is the corner itself.
    void Follow(const PickedPoint& to);
    // Takes the band away.
    void Hide();

private:
    void Draw() const;
    bool BroughtToFront() const;

    PickedPoint from_;
    PickedPoint to_;
    Shape shape_;
    BoardView* view_ = nullptr;     // where the band shows; none while it is hidden
    bool inCurrentWindow_ = false;  // whether that view's window was in front when it was drawn
};

// Whether two picked points are the same board point.
bool SamePlace(const PickedPoint& a, const PickedPoint& b);
