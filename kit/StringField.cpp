#include "kit/StringField.h"

#include <algorithm>

#include "kit/Control.h"
#include "kit/Keys.h"
#include "kit/Look.h"

namespace kit {

StringField::StringField(int column, int line, int width, std::string* text, std::size_t maxLength, unsigned flags)
    : WindowObject(column, line, width, 1), text_(text), maxLength_(maxLength), flags_(flags)
{
    if (text_->size() > maxLength_) text_->resize(maxLength_);
}

StringField::StringField(int column, int line, int width, std::size_t maxLength, unsigned flags)
    : StringField(column, line, width, &ownText_, maxLength, flags)
{
}

void StringField::SetText(std::string text)
{
    if (text.size() > maxLength_) text.resize(maxLength_);
    *text_ = std::move(text);
    ShowFromStart(HasFocus() ? text_->size() : 0);
}

// Shows the text from its first character, unchanged, with the cursor at `cursor`.
void StringField::ShowFromStart(std::size_t cursor)
{
    scroll_ = 0;
    cursor_ = cursor;
    unchanged_ = true;
    KeepCursorVisible();
    Repaint();
}

// --- Focus ---------------------------------------------------------------------------------------

// Taking the focus does not scroll: the cursor goes to the end of the text, or of the part
// in view, so that a click that gave the focus lands where the user saw the text.
void StringField::FocusChanged(bool focused)
{
    ShowFromStart(focused ? std::min(text_->size(), VisibleColumns()) : 0);
    if (!focused && leaveFocus_) leaveFocus_(*this);
}

// --- Response to events ----------------------------------------------------------------------

int StringField::HandleEvent(Event& event)
{
    if (event.type == kKeyboardEvent) return HandleKey(event) ? kKeyboardEvent : 0;
    if (event.type == kMouseEvent) {
        if (!Focusable()) return 0;
        if (control::IsLeftPress(event)) {
            const Rect area = TextArea();
            const int column = std::max(0, (event.position.x - area.left + look::kCellWidth / 2) / look::kCellWidth);
            MoveCursor(scroll_ + static_cast<std::size_t>(column));
        }
        return kMouseEvent;
    }
    return DefaultEvent(event);
}

// Returns whether the field used the key; refused characters count as used.
bool StringField::HandleKey(const Event& event)
{
    if (text_->size() < cursor_) cursor_ = text_->size();  // the owner may have shortened the text
    switch (event.rawCode) {
    case keys::kLeft:
        MoveCursor(cursor_ > 0 ? cursor_ - 1 : 0);
        return true;
    case keys::kRight:
        MoveCursor(cursor_ + 1);
        return true;
    case keys::kHome:
        MoveCursor(0);
        return true;
    case keys::kEnd:
        MoveCursor(text_->size());
        return true;
    default:
        break;
    }
    if (event.rawCode != keys::kBackspace && event.rawCode != keys::kDelete && !control::TypedCharacter(event)) {
        return false;
    }
    if (!(flags_ & kFieldReadOnly) && Edit(event)) Changed();
    return true;
}

// Applies an erasing key or a typed character; false when nothing changed.
bool StringField::Edit(const Event& event)
{
    const char typed = control::TypedCharacter(event);
    if (typed && !Accepts(typed)) return false;
    if (ClearsOnType()) {
        text_->clear();
        cursor_ = 0;
        if (!typed) return true;
    }
    if (typed) {
        if (text_->size() >= maxLength_) return false;
        text_->insert(cursor_++, 1, typed);
        return true;
    }
    if (event.rawCode == keys::kBackspace) {
        if (cursor_ == 0) return false;
        text_->erase(--cursor_, 1);
        return true;
    }
    if (cursor_ >= text_->size()) return false;
    text_->erase(cursor_, 1);
    return true;
}

void StringField::MoveCursor(std::size_t to)
{
    cursor_ = std::min(to, text_->size());
    unchanged_ = false;
    KeepCursorVisible();
    Repaint();
}

void StringField::Changed()
{
    unchanged_ = false;
    KeepCursorVisible();
    Repaint();
    Edited();
}

// --- Region ----------------------------------------------------------------------------------------

// The columns of text the field shows. One pixel is left free before the first column
// (two with a border) so that the cursor, drawn just left of its character, always fits;
// the cursor may also stand after the last column. A field that never takes the focus
// shows no cursor and keeps no room for one: its width in cells is the text it shows.
int StringField::Padding() const
{
    if (!Focusable()) return 0;
    return (flags_ & kFieldBorder) ? 2 : 1;
}

std::size_t StringField::VisibleColumns() const
{
    return static_cast<std::size_t>(std::max(0, width_ * look::kCellWidth - 2 * Padding()) / look::kCellWidth);
}

Rect StringField::TextArea() const
{
    const Rect r = Region();
    const int left = r.left + Padding();
    return {left, r.top, left + static_cast<int>(VisibleColumns()) * look::kCellWidth - 1, r.bottom};
}

void StringField::KeepCursorVisible()
{
    const std::size_t columns = VisibleColumns();
    const std::size_t length = text_->size();
    scroll_ = std::min(scroll_, length > columns ? length - columns : 0);
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ > scroll_ + columns) scroll_ = cursor_ - columns;
}

// --- Painting ------------------------------------------------------------------------------------

void StringField::Paint(Painter& painter)
{
    const Rect r = Region();
    control::PaintWell(painter, r, flags_ & kFieldBorder);
    const Rect area = TextArea();
    const std::string shown = scroll_ < text_->size() ? text_->substr(scroll_, VisibleColumns()) : std::string();
    std::uint8_t colour = look::kFieldText;
    if (HasFocus() && ClearsOnType() && !shown.empty()) {
        painter.FillRect({area.left, r.top + 1, area.left + Painter::TextWidth(shown) - 1, r.bottom - 1},
                         look::kSelectionBackground);
        colour = look::kSelectionText;
    }
    control::ClippedText(painter, area, area.left, r.top, shown, colour);
    if (HasFocus()) {
        const std::size_t cursor = std::min(cursor_, text_->size());
        const int x = area.left + static_cast<int>(cursor - scroll_) * look::kCellWidth - 1;
        painter.Line(x, r.top + 1, x, r.bottom - 1, look::kText);
    }
}

}  // namespace kit
