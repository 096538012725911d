/*
 * Keeps the first shown line in range and, when it moves, has the control redraw its lines and the
 * linked bar repaint.
 */
#include "kit/Scrollable.h"

#include <algorithm>

#include "kit/ScrollBar.h"

namespace kit {

Scrollable::~Scrollable()
{
    // The bar drops its pointer, so it never calls back into a gone control.
    if (bar_) bar_->Detach();
}

void Scrollable::ScrollTo(int first)
{
    const int old = first_;
    SetFirstVisible(first);
    // A clamp that leaves the position as it was paints nothing.
    if (first_ == old) return;
    ShowLines();
    ScrollChanged();
}

int Scrollable::PageLines() const
{
    return std::max(1, VisibleLines() - 1);
}

void Scrollable::SetFirstVisible(int first)
{
    // E.g. 30 lines with 10 visible: 0 to 20.
    first_ = std::clamp(first, 0, std::max(0, LineCount() - VisibleLines()));
}

void Scrollable::ScrollChanged()
{
    if (bar_) bar_->Repaint();
}

}  // namespace kit
