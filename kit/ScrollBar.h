// A vertical scroll bar beside a list or a text field: an arrow at each end scrolls by a
// line, a click on the track above or below the thumb by a page, and the thumb follows
// the pointer while it is dragged. It shows the position of the control it is linked to.
#pragma once

#include "kit/Scrollable.h"
#include "kit/WindowObject.h"

namespace kit {

class ScrollBar : public WindowObject {
public:
    // One cell wide and `height` lines high, scrolling `target`.
    ScrollBar(int column, int line, int height, Scrollable& target);
    ~ScrollBar() override;

    // The target calls this when it goes first.
    void Detach() { target_ = nullptr; }

    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

private:
    Rect UpArrow() const;
    Rect DownArrow() const;
    Rect Track() const;
    Rect Thumb() const;
    bool CanScroll() const;
    void Drag(int y);

    Scrollable* target_;
    int grab_ = -1;  // while the thumb is dragged: the pointer's offset from the thumb's top
};

}  // namespace kit
