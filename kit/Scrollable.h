// What a scroll bar needs from the control it scrolls (a list, a text field): how many
// lines there are, how many show at once, which is the first shown, and a way to scroll.
// The control tells its bar when any of these change, so that the bar repaints.
#pragma once

namespace kit {

class ScrollBar;

class Scrollable {
public:
    Scrollable() = default;
    virtual ~Scrollable();
    Scrollable(const Scrollable&) = delete;
    Scrollable& operator=(const Scrollable&) = delete;

    virtual int LineCount() const = 0;
    virtual int VisibleLines() const = 0;
    virtual int FirstVisible() const = 0;
    // Shows the lines from `first` on, kept within 0 and the last full page.
    virtual void ScrollTo(int first) = 0;

    // The bar calls this when it is linked to the control, and with null when it goes.
    void AttachScrollBar(ScrollBar* bar) { bar_ = bar; }

protected:
    int ClampFirst(int first) const;
    // Repaints the linked bar.
    void ScrollChanged();

private:
    ScrollBar* bar_ = nullptr;
};

}  // namespace kit
