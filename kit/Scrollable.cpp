#include "kit/Scrollable.h"

#include <algorithm>

#include "kit/ScrollBar.h"

namespace kit {

Scrollable::~Scrollable()
{
    if (bar_) bar_->Detach();
}

int Scrollable::ClampFirst(int first) const
{
    return std::clamp(first, 0, std::max(0, LineCount() - VisibleLines()));
}

void Scrollable::ScrollChanged()
{
    if (bar_) bar_->Repaint();
}

}  // namespace kit
