/*
 * Gives each window object its screen region and paints it: the window's create, size and move
 * notifications recompute the region from the cell placement, and redisplays paint through a
 * painter clipped to the client area. Everything goes through the parent window, so an unattached
 * object keeps an empty region.
 */
#include "kit/WindowObject.h"

#include "kit/Look.h"
#include "kit/Window.h"
#include "kit/WindowManager.h"

namespace kit {

WindowObject::WindowObject(int column, int line, int width, int height)
    : column_(column), line_(line), width_(width), height_(height)
{
}

int WindowObject::HandleEvent(Event& event)
{
    return DefaultEvent(event);
}

int WindowObject::DefaultEvent(const Event& event)
{
    switch (event.type) {
    case kCreateCode:
    case kSizeCode:
    case kMoveCode:
        UpdateRegion();
        return event.type;
    case kRedisplayCode:
    case kRegionCode: {
        Painter painter = MakePainter(event.region);
        Paint(painter);
        return event.type;
    }
    default:
        return 0;
    }
}

void WindowObject::Paint(Painter&) {}

void WindowObject::FocusChanged(bool)
{
    Repaint();
}

bool WindowObject::HasFocus() const
{
    return parent_ && parent_->Focus() == this;
}

void WindowObject::UpdateRegion()
{
    if (!parent_) return;
    const Rect client = parent_->ClientArea();
    if (fillsClient_) {
        region_ = client;
        return;
    }
    region_ = Rect::FromSize(client.left + column_ * look::kCellWidth, client.top + line_ * look::kCellHeight,
                             width_ * look::kCellWidth, height_ * look::kCellHeight);
}

Painter WindowObject::MakePainter(const Rect& clip)
{
    if (!parent_ || !parent_->Manager()) {
        // An object outside a managed window paints into this one-pixel screen with an empty clip,
        // so nothing shows.
        static Screen nowhere(1, 1);
        return Painter(nowhere, Rect{});
    }
    return parent_->MakePainter(clip.Intersect(parent_->ClientArea()));
}

void WindowObject::Repaint()
{
    if (!parent_ || !parent_->Manager() || parent_->Minimized()) return;
    Painter painter = MakePainter(region_);
    Paint(painter);
}

}  // namespace kit
