// A figure a command has drawn over the current view in the normal mode (objects shown
// highlighted, say), kept there for as long as this lives: every repaint of the view, and
// every new mapping, draws it again. Taking the figure away is the owner's business
// (drawing the objects in their own colours again); this only stops the repaints.
#pragma once

#include <functional>

#include "view/BoardView.h"

class StandingFigure : public ViewOverlay {
public:
    // `draw` draws the figure through the current view, as it was drawn the first time.
    explicit StandingFigure(std::function<void()> draw);
    ~StandingFigure() override;
    StandingFigure(const StandingFigure&) = delete;
    StandingFigure& operator=(const StandingFigure&) = delete;

    void DrawOverlay() override { draw_(); }
    void ViewGone() override { view_ = nullptr; }

private:
    std::function<void()> draw_;
    BoardView* view_;
};
