// A rubber band: a thin line, or the outline of a rectangle, from a fixed corner to the
// point under the mouse, drawn in exclusive-or mode in the highlight colour so that
// drawing it again takes it away. It is taken away from the view it was drawn on, also
// when the mouse has since moved into another board window (whose view is then the
// current one), and never from a view that no longer exists. While it shows, it is one of
// its view's overlays, so a repaint of part of the view (a menu closing over it, the
// window brought to the front) draws that part of the band again.
#pragma once

#include "view/BoardView.h"
#include "view/PointEntry.h"

class RubberBand : public ViewOverlay {
public:
    enum class Shape { Line, Rectangle };

    RubberBand(const PickedPoint& from, Shape shape) : from_(from), to_(from), shape_(shape) {}
    ~RubberBand() override { Hide(); }
    RubberBand(const RubberBand&) = delete;
    RubberBand& operator=(const RubberBand&) = delete;

    // Shows the band from the corner to `to`; nothing while `to` is the corner itself.
    void Follow(const PickedPoint& to);
    // Takes the band away.
    void Hide();

    void DrawOverlay() override { Draw(); }

private:
    void Draw() const;

    PickedPoint from_;
    PickedPoint to_;
    Shape shape_;
    BoardView* view_ = nullptr;  // where the band shows; none while it is hidden
};

// Whether two picked points are the same board point.
bool SamePlace(const PickedPoint& a, const PickedPoint& b);
