/*
 * Keeps every board window view in a file-wide list ordered by the user's last work in it, and
 * hands the current view to the front of that list when the current one is destroyed. HandleEvent
 * moves a view to the front and shares its layers whenever an event means work in it. It then
 * sends each window event to rescaling, repainting or wheel zooming.
 */
#include "boardwindow/BoardWindowView.h"

#include <algorithm>
#include <cstdint>

#include "boardwindow/Redraw.h"
#include "boardwindow/ViewNavigation.h"

namespace {

std::vector<BoardWindowView*> liveViews;  // most recently active first

// trunc(pixels x extent / oldPixels) in 32 bits, kept within what an extent can hold: a
// small window zoomed far out and then enlarged would otherwise wrap to a negative extent.
std::int16_t ScaledExtent(int pixels, int extent, int oldPixels)
{
    // Computed in long so the product cannot overflow; for example 600 pixels × extent 30000 / 100
    // old pixels gives 180000, which is clamped to INT16_MAX.
    const long scaled = static_cast<long>(pixels) * extent / oldPixels;
    return static_cast<std::int16_t>(std::clamp<long>(scaled, 1, INT16_MAX));
}

}  // namespace

BoardWindowView::BoardWindowView()
{
    // A new view goes last, so it is the least recently active until the user works in it.
    liveViews.push_back(this);
}

BoardWindowView::~BoardWindowView()
{
    std::erase(liveViews, this);
    // Erasing first means the front is always another view, or none when this was the last.
    if (CurrentView == this) CurrentView = liveViews.empty() ? nullptr : liveViews.front();
}

const std::vector<BoardWindowView*>& BoardWindowView::LiveViews()
{
    return liveViews;
}

bool BoardWindowView::IsLive(const BoardView* view)
{
    return std::find(liveViews.begin(), liveViews.end(), view) != liveViews.end();
}

void BoardWindowView::MarkActive()
{
    std::erase(liveViews, this);
    liveViews.insert(liveViews.begin(), this);
}

void BoardWindowView::Rescale(bool creating)
{
    const kit::Rect region = ViewRegion();
    // Skips a zero-height region except on creation, and skips while an old pixel size is zero,
    // since ScaledExtent divides by it.
    if (!(region.bottom - region.top > 0 || creating) || pixelWidth == 0 || pixelHeight == 0) return;
    const int newWidth = std::max(region.right - region.left, 1);
    const int newHeight = std::max(region.bottom - region.top, 1);
    // The units per pixel stay the same: extent 1000 over 400 pixels widened to 600 pixels becomes
    // 1500.
    extentX = ScaledExtent(newWidth, extentX, pixelWidth);
    extentY = ScaledExtent(newHeight, extentY, pixelHeight);
    pixelWidth = static_cast<std::int16_t>(newWidth);
    pixelHeight = static_cast<std::int16_t>(newHeight);
}

int BoardWindowView::HandleEvent(kit::Event& event)
{
    TakeEvent();
    if (MeansWorkInView(event)) {
        CurrentView = this;
        MarkActive();
        ShareLayers(*this);
    }
    const int code = event.type;
    switch (code) {
    case kit::kCreateCode:
    case kit::kSizeCode:
        DefaultEvent(event);
        Rescale(code == kit::kCreateCode);
        return code;
    case kit::kMoveCode:
    case kit::kRedisplayCode:
    case kit::kCurrentCode:
        DefaultEvent(event);
        Redraw(this, event.region);
        return code;
    case kit::kRegionCode:
    case kit::kNonCurrentCode:
        Redraw(this, event.region);
        DefaultEvent(event);
        return code;
    case kit::kWheelEvent:
        ZoomAtPixel(*this, event.position.x, event.position.y, event.WheelNotches());
        return code;
    default:
        return WindowObject::HandleEvent(event);
    }
}
