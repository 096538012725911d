// What a scroll bar needs from the control it scrolls (a list, a text field): how many
// lines there are, how many show at once, and which is the first shown. The control
// keeps its first line here, so scrolling works the same for every control, and the
// linked bar repaints whenever the position or the number of lines changes.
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
    int FirstVisible() const { return first_; }
    // Shows the lines from `first` on, kept between 0 and the start of the last full page.
    void ScrollTo(int first);
    // How far Page Up and Page Down go: a page less one line, so that one line stays.
    int PageLines() const;

    // The bar calls this when it is linked to the control, and with null when it goes.
    void AttachScrollBar(ScrollBar* bar) { bar_ = bar; }

protected:
    // Sets the first line (kept in range) without painting anything.
    void SetFirstVisible(int first);
    // The control paints its lines again after a scroll.
    virtual void ShowLines() = 0;
    // Repaints the linked bar.
    void ScrollChanged();

private:
    int first_ = 0;
    ScrollBar* bar_ = nullptr;
};

}  // namespace kit
