// A multi-line text that the user reads but does not edit: the text is split into lines
// at "\n" and each line is wrapped at the field's width, at a blank where there is one.
// A selectable field takes the focus and scrolls with Up, Down, Page Up, Page Down, Home
// and End; a scroll bar can be linked to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Scrollable.h"
#include "kit/StringField.h"
#include "kit/WindowObject.h"

namespace kit {

// The lines of `text` when it is shown `width` characters wide: a break at every "\n",
// and long lines broken after their last blank that fits (or cut, for a longer word).
std::vector<std::string> WrapText(std::string_view text, int width);

class TextField : public WindowObject, public Scrollable {
public:
    // Flags: kFieldBorder and kFieldNotSelectable; the text is always read-only.
    TextField(int column, int line, int width, int height, std::string text, unsigned flags = kFieldPlain);

    void SetText(std::string text);
    const std::vector<std::string>& Lines() const { return lines_; }

    int LineCount() const override { return static_cast<int>(lines_.size()); }
    int VisibleLines() const override;

    bool Focusable() const override { return !(flags_ & kFieldNotSelectable); }
    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

protected:
    void ShowLines() override { Repaint(); }

private:
    int Padding() const { return (flags_ & kFieldBorder) ? 2 : 0; }

    unsigned flags_;
    std::vector<std::string> lines_;
};

}  // namespace kit
