// A one-line text field. It edits a string that belongs to its caller, in place, and never
// lets it grow past its maximum length. While it has the focus it shows a cursor and
// scrolls sideways to keep the cursor in view; without the focus it shows the start of
// the text.
//
// Keys: Left, Right, Home and End move the cursor; Backspace and Delete erase; printable
// characters are inserted at the cursor. With kFieldClearOnFirstType the text shows
// selected while the field is unchanged (since it got the focus or its text was set), and
// the first character typed, Backspace or Delete replaces all of it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "kit/WindowObject.h"

namespace kit {

enum FieldFlag : unsigned {
    kFieldPlain = 0,
    kFieldBorder = 1,            // a sunken white well; without it the field sits on the window
    kFieldReadOnly = 2,          // the text can be looked through but not changed
    kFieldNotSelectable = 4,     // never takes the focus: a display only
    kFieldClearOnFirstType = 8,  // typing into the unchanged field first clears it
};

class StringField : public WindowObject {
public:
    // Edits *text in place; at most maxLength characters (the text is cut to it when built).
    StringField(int column, int line, int width, std::string* text, std::size_t maxLength,
                unsigned flags = kFieldPlain);

    // Replaces the text (cut to the maximum length) and shows it at once.
    void SetText(std::string text);
    const std::string& Text() const { return *text_; }
    // Runs when the field loses the focus.
    void SetLeaveFocus(std::function<void(StringField&)> callback) { leaveFocus_ = std::move(callback); }

    std::size_t Cursor() const { return cursor_; }
    bool Focusable() const override { return !(flags_ & kFieldNotSelectable); }
    void FocusChanged(bool focused) override;

    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

protected:
    // A field that keeps its own text.
    StringField(int column, int line, int width, std::size_t maxLength, unsigned flags);

    // Whether the field takes a typed character; every printable one by default.
    virtual bool Accepts(char) const { return true; }
    // Runs after every change the user makes to the text.
    virtual void Edited() {}

private:
    void ShowFromStart(std::size_t cursor);
    bool HandleKey(const Event& event);
    bool Edit(const Event& event);
    void MoveCursor(std::size_t to);
    void Changed();
    bool ClearsOnType() const { return (flags_ & kFieldClearOnFirstType) && unchanged_; }
    int Padding() const;
    Rect TextArea() const;
    std::size_t VisibleColumns() const;
    void KeepCursorVisible();

    std::string ownText_;
    std::string* text_;
    std::size_t maxLength_;
    unsigned flags_;
    std::size_t cursor_ = 0;
    std::size_t scroll_ = 0;  // the first character shown
    bool unchanged_ = true;
    std::function<void(StringField&)> leaveFocus_;
};

}  // namespace kit
