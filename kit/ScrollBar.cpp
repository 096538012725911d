/*
 * Works out the arrows, track and thumb from the bar's region on every call, so they follow the
 * region when it moves. A press is turned into a ScrollTo on the linked target, which keeps the
 * line in range. grab_ carries a thumb drag from one mouse event to the next: a press on the thumb
 * sets it and any event without a button down clears it. The constructor links the bar to its
 * target and the destructor unlinks it, unless the target went first and called Detach.
 */
#include "kit/ScrollBar.h"

#include <algorithm>

#include "kit/Control.h"
#include "kit/Look.h"

namespace kit {

namespace {

// Each arrow button is this many pixels high; the track is the space between the two.
constexpr int kArrowHeight = 10;
// The thumb is never shorter than this, and a track shorter than this shows no thumb.
constexpr int kMinimumThumb = 6;

}  // namespace

ScrollBar::ScrollBar(int column, int line, int height, Scrollable& target)
    : WindowObject(column, line, 1, height), target_(&target)
{
    target_->AttachScrollBar(this);
}

ScrollBar::~ScrollBar()
{
    // A target destroyed first has already called Detach, so target_ is null and is not touched.
    if (target_) target_->AttachScrollBar(nullptr);
}

// --- Region ------------------------------------------------------------------------------------

Rect ScrollBar::UpArrow() const
{
    const Rect r = Region();
    return {r.left, r.top, r.right, r.top + kArrowHeight - 1};
}

Rect ScrollBar::DownArrow() const
{
    const Rect r = Region();
    return {r.left, r.bottom - kArrowHeight + 1, r.right, r.bottom};
}

Rect ScrollBar::Track() const
{
    const Rect r = Region();
    return {r.left, r.top + kArrowHeight, r.right, r.bottom - kArrowHeight};
}

bool ScrollBar::CanScroll() const
{
    return target_ && target_->LineCount() > target_->VisibleLines();
}

// The thumb's share of the track is the visible share of the lines; its place is the
// first visible line's share of the lines that can come first.
Rect ScrollBar::Thumb() const
{
    const Rect track = Track();
    // No thumb when every line fits, which also keeps the division by total minus visible away
    // from zero.
    if (!CanScroll() || track.Height() < kMinimumThumb) return Rect{};
    const int total = target_->LineCount();
    const int visible = target_->VisibleLines();
    // E.g. track 100 high, 50 lines, 10 visible: size 20, travel 80; with the first visible line
    // at 20 of the 40 that can come first, the top lies 40 below the track's top.
    const int size = std::max(kMinimumThumb, track.Height() * visible / total);
    const int travel = track.Height() - size;
    const int top = track.top + travel * target_->FirstVisible() / (total - visible);
    return {track.left, top, track.right, top + size - 1};
}

// --- Response to events ----------------------------------------------------------------------

int ScrollBar::HandleEvent(Event& event)
{
    if (event.type != kMouseEvent) return DefaultEvent(event);
    if (!event.ButtonDown()) {
        // Any event with no button down ends a drag.
        grab_ = -1;
        return kMouseEvent;
    }
    if (!CanScroll()) return kMouseEvent;
    // A move with a button held only matters while the thumb is grabbed.
    if (!control::IsLeftPress(event)) {
        if (grab_ >= 0) Drag(event.position.y);
        return kMouseEvent;
    }
    const Point at = event.position;
    const Rect thumb = Thumb();
    const int first = target_->FirstVisible();
    if (UpArrow().Contains(at)) {
        target_->ScrollTo(first - 1);
    } else if (DownArrow().Contains(at)) {
        target_->ScrollTo(first + 1);
    } else if (thumb.Contains(at)) {
        // Keeps where on the thumb the pointer took hold, so the thumb does not jump to the
        // pointer.
        grab_ = at.y - thumb.top;
    } else if (at.y < thumb.top) {
        // Above the thumb a page back, below it a page on; ScrollTo clamps both ends.
        target_->ScrollTo(first - target_->PageLines());
    } else {
        target_->ScrollTo(first + target_->PageLines());
    }
    return kMouseEvent;
}

// Puts the thumb's top where the pointer, less the grab offset, is.
void ScrollBar::Drag(int y)
{
    const Rect track = Track();
    const Rect thumb = Thumb();
    const int travel = track.Height() - thumb.Height();
    // No room to move the thumb; this also keeps the division below away from zero.
    if (travel <= 0) return;
    const int lines = target_->LineCount() - target_->VisibleLines();
    const int offset = std::clamp(y - grab_ - track.top, 0, travel);
    // Rounds to the nearest line: travel 80, 40 lines, offset 30 gives (1200 + 40) / 80 = 15.
    target_->ScrollTo((offset * lines + travel / 2) / travel);
}

// --- Painting ------------------------------------------------------------------------------------

namespace {

// A small triangle pointing up or down in the middle of an arrow button.
void PaintArrow(Painter& painter, const Rect& button, bool up, bool enabled)
{
    painter.FillRect(button, look::kFace);
    look::Bevel(painter, button, true);
    const int cx = (button.left + button.right) / 2;
    const int cy = (button.top + button.bottom) / 2;
    const std::uint8_t colour = enabled ? look::kText : look::kDisabledText;
    for (int i = 0; i < 3; ++i) {
        // Row i is 2i + 1 pixels wide; for up the narrowest row is on top, for down at the bottom.
        const int y = up ? cy - 1 + i : cy + 1 - i;
        painter.HorizontalLine(cx - i, cx + i, y, colour);
    }
}

}  // namespace

void ScrollBar::Paint(Painter& painter)
{
    const bool enabled = CanScroll();
    const Rect track = Track();
    // The track is filled first and the thumb painted over it; with no thumb only the track and
    // arrows show.
    painter.FillRect(track, look::kShadow);
    PaintArrow(painter, UpArrow(), true, enabled);
    PaintArrow(painter, DownArrow(), false, enabled);
    const Rect thumb = Thumb();
    if (thumb.Empty()) return;
    painter.FillRect(thumb, look::kFace);
    look::Bevel(painter, thumb, true);
}

}  // namespace kit
