/*
 * A pop-up list control that keeps one mark per option. Open builds an OpenOptions menu from the
 * current marks and adds it to the manager of the control's window. An item chosen there closes
 * that menu and then calls Choose, which leaves its option as the only one marked. Up and Down
 * move the mark without opening the menu, and Paint shows the highest marked option.
 */
#include "kit/PopupList.h"

#include <algorithm>
#include <memory>

#include "kit/Control.h"
#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/Menu.h"
#include "kit/WindowManager.h"

namespace kit {

namespace {

// The open options: a pop-up menu whose items mark their option in the list that opened
// it. The marked option carries a "»" in front.
class OpenOptions : public PopupMenu {
public:
    OpenOptions(PopupList& list, Window* opener) : PopupMenu(SpecsOf(list), opener), list_(list) {}

    static int Chosen(WindowObject* item, Event&, int index)
    {
        // The list is taken from the menu before Close, so nothing of the menu is read after it is
        // closed.
        auto* options = static_cast<OpenOptions*>(item->Parent());
        PopupList& list = options->list_;
        if (options->Manager()) options->Manager()->Close(options);
        list.Choose(index);
        return 0;
    }

private:
    static std::vector<MenuEntry> SpecsOf(const PopupList& list)
    {
        std::vector<MenuEntry> items;
        for (int i = 0; i < list.Count(); ++i) {
            // The item's value is the option's index, and Chosen receives it as `index`.
            items.push_back({(list.Marked(i) ? "\xBB" : " ") + list.Option(i), Chosen, i});
        }
        return items;
    }

    PopupList& list_;
};

}  // namespace

// marks_ is initialised after options_ because of their declaration order, so it gets one false
// mark per option, and nothing is marked at first.
PopupList::PopupList(int column, int line, int width, std::vector<std::string> options, unsigned flags)
    : WindowObject(column, line, width, 1), options_(std::move(options)), marks_(options_.size(), false), flags_(flags)
{
}

// --- Marks -----------------------------------------------------------------------------------------

void PopupList::SetMarked(int index, bool marked)
{
    if (index < 0 || index >= Count()) return;
    marks_[index] = marked;
    Repaint();
}

bool PopupList::Marked(int index) const
{
    return index >= 0 && index < Count() && marks_[index];
}

// SetMarked can leave several options marked. The highest one wins for display, for the menu's
// initial focus and for Up and Down.
int PopupList::HighestMarked() const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (marks_[i]) return i;
    }
    return -1;
}

void PopupList::Choose(int index)
{
    if (index < 0 || index >= Count()) return;
    std::fill(marks_.begin(), marks_.end(), false);
    marks_[index] = true;
    Repaint();
}

void PopupList::Open()
{
    Window* window = Parent();
    // Without a window, a manager or any options, nothing opens.
    if (!window || !window->Manager() || options_.empty()) return;
    auto options = std::make_unique<OpenOptions>(*this, window);
    options->PlaceAt(Region().left, Region().bottom + 1);
    OpenOptions* open = window->Manager()->Add(std::move(options));
    const int marked = HighestMarked();
    // The menu has one item per option in order, so the item index matches the option index.
    if (marked >= 0) open->SetFocus(open->Items()[marked]);
}

// --- Response to events ----------------------------------------------------------------------

int PopupList::HandleEvent(Event& event)
{
    if (control::IsLeftPress(event) || control::IsActivateKey(event)) {
        Open();
        return event.type;
    }
    if (event.IsKey(keys::kUp) || event.IsKey(keys::kDown)) {
        const int marked = HighestMarked();
        const int step = event.rawCode == keys::kDown ? 1 : -1;
        // With option 2 of 4 marked, Down gives 3, and Down at 3 clamps to 3. With nothing marked,
        // either key marks option 0.
        Choose(marked < 0 ? 0 : std::clamp(marked + step, 0, Count() - 1));
        return kKeyboardEvent;
    }
    if (event.type == kMouseEvent) return kMouseEvent;
    // Other mouse and key events are answered here, so only other event types reach DefaultEvent.
    if (event.type == kKeyboardEvent) return 0;
    return DefaultEvent(event);
}

// --- Painting ------------------------------------------------------------------------------------

Rect PopupList::ArrowButton() const
{
    const Rect r = Region();
    // The arrow button is the 14 pixels at the control's right edge.
    return {r.right - 13, r.top, r.right, r.bottom};
}

void PopupList::Paint(Painter& painter)
{
    const Rect r = Region();
    const Rect arrow = ArrowButton();
    const Rect text{r.left, r.top, arrow.left - 1, r.bottom};
    control::PaintWell(painter, text, flags_ & kFieldBorder);
    const int marked = HighestMarked();
    if (marked >= 0) {
        const bool focused = HasFocus();
        const Rect inside{text.left + 2, r.top + 1, text.right - 2, r.bottom - 1};
        if (focused) painter.FillRect(inside, look::kSelectionBackground);
        control::ClippedText(painter, {inside.left, r.top, inside.right, r.bottom}, inside.left, r.top,
                             options_[marked], focused ? look::kSelectionText : look::kFieldText);
    } else if (HasFocus()) {
        look::FocusFrame(painter, text.Inset(1));
    }
    painter.FillRect(arrow, look::kFace);
    look::Bevel(painter, arrow, true);
    const int cx = (arrow.left + arrow.right) / 2;
    const int cy = (arrow.top + arrow.bottom) / 2;
    // Spans of 7, 5, 3 and 1 pixels, from cy-1 downward, form a triangle that points down.
    for (int i = 0; i < 4; ++i) painter.HorizontalLine(cx - 3 + i, cx + 3 - i, cy - 1 + i, look::kText);
}

}  // namespace kit
