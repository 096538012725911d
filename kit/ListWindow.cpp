/*
 * Keeps a list of owned entries in order, tracks the current entry, and turns keys and clicks into
 * choosing an entry. Entries sit in `items_` as unique pointers, sorted by `compare_` when one is
 * given, and `current_` is an index into them, or -1 for none. Add, AddAll, Remove and Clear
 * change `items_`, keep `current_` on the same entry, and end in Changed. Keys and clicks go
 * through HandleKey and HandleMouse to SetCurrent, and to Choose, which sets the check mark and
 * then runs the entry's function. Inside and Row turn an index into a pixel row for painting and
 * hit-testing.
 */
#include "kit/ListWindow.h"

#include <algorithm>

#include "kit/Control.h"
#include "kit/Look.h"

namespace kit {

// --- List items ------------------------------------------------------------------------------

ListItem::ListItem(std::string text, ItemFunction function, bool checkItem)
    : WindowObject(0, 0, 0, 1), text_(std::move(text)), function_(function), checkItem_(checkItem)
{
}

void ListItem::SetText(std::string text)
{
    text_ = std::move(text);
    // An entry outside any list has nothing to repaint; its text shows once it is added.
    if (list_) list_->Repaint();
}

// Going through the list applies the kListCheckOne rule; a free entry only stores the mark, and
// Add applies the rule to it later.
void ListItem::SetChecked(bool checked)
{
    if (list_) {
        list_->SetChecked(*this, checked);
    } else {
        checked_ = checked;
    }
}

// std::string::compare gives a negative, zero or positive result; for example "Apple" before
// "apple", since 'A' (65) is below 'a' (97).
int ListItem::CompareText(const ListItem& a, const ListItem& b)
{
    return a.text_.compare(b.text_);
}

// --- The list ----------------------------------------------------------------------------------

ListWindow::ListWindow(int column, int line, int width, int height, unsigned flags, Compare compare)
    : WindowObject(column, line, width, height), flags_(flags), compare_(std::move(compare))
{
}

// The new entry goes before the first entry it compares strictly below, so equal entries keep
// their order of arrival: adding "b" to "a","b","c" puts it at index 2, after the old "b".
ListItem* ListWindow::Add(std::unique_ptr<ListItem> item)
{
    auto place = items_.end();
    if (compare_) {
        place = std::find_if(items_.begin(), items_.end(),
                             [&](const std::unique_ptr<ListItem>& other) { return compare_(*item, *other) < 0; });
    }
    // The index is taken before the insert, because inserting invalidates `place`.
    const int index = static_cast<int>(place - items_.begin());
    ListItem* added = item.get();
    added->list_ = this;
    added->AttachTo(Parent());
    items_.insert(place, std::move(item));
    // A current entry at or after the insertion point moves down one slot; a current of -1 stays
    // -1, since index is never negative.
    if (current_ >= index) ++current_;
    // A mark set before adding goes through SetChecked again, so a kListCheckOne list clears the
    // others.
    if (added->checked_) SetChecked(*added, true);
    Changed();
    return added;
}

void ListWindow::AddAll(std::vector<std::unique_ptr<ListItem>> items)
{
    ListItem* current = Current();
    for (std::unique_ptr<ListItem>& item : items) {
        item->list_ = this;
        item->AttachTo(Parent());
        items_.push_back(std::move(item));
    }
    if (compare_) {
        std::stable_sort(items_.begin(), items_.end(),
                         [&](const std::unique_ptr<ListItem>& a, const std::unique_ptr<ListItem>& b) {
                             return compare_(*a, *b) < 0;
                         });
    }
    current_ = IndexOf(current);
    Changed();
}

// A pointer that is not in this list gives back nullptr and leaves the list as it was.
std::unique_ptr<ListItem> ListWindow::Remove(ListItem* item)
{
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    // The entry is moved out before the erase, so erasing destroys only the emptied pointer.
    std::unique_ptr<ListItem> removed = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    // With `list_` null, later SetText or SetChecked calls on the returned entry no longer reach
    // this list.
    removed->list_ = nullptr;
    // An entry after the removed one shifts down one slot. If the current entry was removed, the
    // next entry becomes current; if it was the last one, the previous entry does. For example,
    // with 3 entries, current 2 and index 2 removed, current becomes 1. A list emptied from
    // current 0 ends with -1.
    if (current_ > index || current_ >= Count()) --current_;
    Changed();
    return removed;
}

std::unique_ptr<ListItem> ListWindow::Clear(ListItem* keep)
{
    // Taking `keep` out first stops clear() from destroying it; a null or foreign `keep` yields
    // nullptr.
    std::unique_ptr<ListItem> kept = Remove(keep);
    items_.clear();
    current_ = -1;
    Changed();
    return kept;
}

// Linear search by pointer identity, so each call costs one pass over the entries.
int ListWindow::IndexOf(const ListItem* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (items_[i].get() == item) return i;
    }
    return -1;
}

void ListWindow::SetCurrent(int index)
{
    // Out-of-range indices are clamped: with 5 entries, 9 becomes 4 and -3 becomes 0.
    current_ = items_.empty() ? -1 : std::clamp(index, 0, Count() - 1);
    if (current_ >= 0 && current_ < FirstVisible()) SetFirstVisible(current_);
    if (current_ >= FirstVisible() + VisibleLines()) SetFirstVisible(current_ - VisibleLines() + 1);
    Repaint();
    ScrollChanged();
}

void ListWindow::SetChecked(ListItem& item, bool checked)
{
    // In a kListCheckOne list the other marks are cleared first. Clearing a mark there leaves no
    // entry checked.
    if (checked && (flags_ & kListCheckOne)) {
        for (auto& other : items_) other->checked_ = false;
    }
    item.checked_ = checked;
    Repaint();
}

// After entries came or went: keep the first line and the current entry valid.
void ListWindow::Changed()
{
    SetFirstVisible(FirstVisible());
    Repaint();
    ScrollChanged();
}

// --- Scrolling ---------------------------------------------------------------------------------

int ListWindow::VisibleLines() const
{
    // The border takes one pixel at the top and one at the bottom. A bordered list 5 cells high
    // gives (5c − 2)/c = 4 lines for any cell height c of 2 or more, and never fewer than 1.
    const int border = (flags_ & kListBorder) ? 1 : 0;
    return std::max(1, (height_ * look::kCellHeight - 2 * border) / look::kCellHeight);
}

// --- Focus ---------------------------------------------------------------------------------------

void ListWindow::FocusChanged(bool focused)
{
    // PaintRow highlights only while the list has the focus, so gaining the focus with no current
    // entry picks the first visible one.
    if (focused && current_ < 0 && !items_.empty()) current_ = FirstVisible();
    Repaint();
}

// --- Response to events ----------------------------------------------------------------------

int ListWindow::HandleEvent(Event& event)
{
    if (event.type == kKeyboardEvent) return HandleKey(event);
    if (event.type == kMouseEvent) return HandleMouse(event);
    const int answer = DefaultEvent(event);
    if (event.type == kCreateCode) {
        // After the default handling of the create event, every entry is attached again to the
        // list's parent.
        for (auto& item : items_) item->AttachTo(Parent());
    }
    return answer;
}

int ListWindow::HandleKey(Event& event)
{
    // Any line from LineKeyTarget goes through SetCurrent, which clamps it and scrolls to it.
    if (const std::optional<int> target = control::LineKeyTarget(event, current_, PageLines(), Count() - 1)) {
        SetCurrent(*target);
        return kKeyboardEvent;
    }
    // Enter or Space only acts when there is a current entry; keys that are not handled answer 0.
    if (control::IsActivateKey(event) && current_ >= 0) return Choose(current_, event);
    return 0;
}

int ListWindow::HandleMouse(Event& event)
{
    if (!control::IsLeftPress(event)) return kMouseEvent;
    const Rect inside = Inside();
    if (!inside.Contains(event.position)) return kMouseEvent;
    const int index = FirstVisible() + (event.position.y - inside.top) / look::kCellHeight;
    // Clicks below the last entry are ignored.
    if (index >= Count()) return kMouseEvent;
    // One click both makes the entry current and chooses it.
    SetCurrent(index);
    return Choose(index, event);
}

// The entry's function may rebuild the list, so nothing here touches the list after it.
int ListWindow::Choose(int index, Event& event)
{
    ListItem* item = Item(index);
    // In a kListCheckOne list choosing always checks, so clicking the checked entry keeps it
    // checked; otherwise the mark toggles.
    if (item->checkItem_) SetChecked(*item, (flags_ & kListCheckOne) ? true : !item->checked_);
    item->AttachTo(Parent());
    if (item->function_) item->function_(item, event, 0);
    // The answer is the event's type, which needs nothing from the list after the function has
    // run.
    return event.type;
}

// --- Painting ------------------------------------------------------------------------------------

Rect ListWindow::Inside() const
{
    // Leaves one pixel for the well's edge when the list has a border.
    return Region().Inset((flags_ & kListBorder) ? 1 : 0);
}

Rect ListWindow::Row(int index) const
{
    const Rect inside = Inside();
    const int top = inside.top + (index - FirstVisible()) * look::kCellHeight;
    // Intersecting with the inside area cuts a partly visible last row, and gives an empty rect
    // for rows outside it.
    return Rect{inside.left, top, inside.right, top + look::kCellHeight - 1}.Intersect(inside);
}

void ListWindow::Paint(Painter& painter)
{
    control::PaintWell(painter, Region(), flags_ & kListBorder);
    // Painting stops at the first empty row, which is the first row below the visible area.
    for (int i = FirstVisible(); i < Count() && !Row(i).Empty(); ++i) PaintRow(painter, i);
}

namespace {

// A small sunken box, with a tick when checked.
void PaintCheckBox(Painter& painter, int x, int y, bool checked)
{
    const Rect box = Rect::FromSize(x, y, 10, 10);
    painter.FillRect(box, look::kFieldBackground);
    look::Bevel(painter, box, false);
    if (!checked) return;
    // Each stroke of the tick is drawn twice, the second time one pixel lower, so the tick is two
    // pixels thick.
    for (int thick = 0; thick < 2; ++thick) {
        painter.Line(x + 2, y + 4 + thick, x + 4, y + 6 + thick, look::kText);
        painter.Line(x + 4, y + 6 + thick, x + 7, y + 2 + thick, look::kText);
    }
}

}  // namespace

void ListWindow::PaintRow(Painter& painter, int index)
{
    const ListItem& item = *Item(index);
    const Rect row = Row(index);
    Painter inRow = painter;
    // Painting on a copy, clipped to the row, keeps the check box and a long text from spilling
    // into the next row.
    inRow.SetClip(painter.Clip().Intersect(row));
    const bool highlighted = index == current_ && HasFocus();
    if (highlighted) inRow.FillRect(row, look::kSelectionBackground);
    int x = row.left + 2;
    if (item.checkItem_) {
        PaintCheckBox(inRow, x, row.top + 2, item.checked_);
        // The 10-pixel box plus a 4-pixel gap.
        x += 14;
    }
    inRow.Text(x, row.top, item.text_, highlighted ? look::kSelectionText : look::kFieldText);
}

}  // namespace kit
