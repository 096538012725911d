// A pop-up list of options, of which one is normally marked: the control shows the marked
// option; a click, or Enter or Space while it has the focus, opens the options in a
// temporary window below it, and choosing one there marks it and clears the others. Up
// and Down mark the option before or after the marked one without opening the list.
// Marks can also be set and read one by one.
#pragma once

#include <string>
#include <vector>

#include "kit/StringField.h"
#include "kit/WindowObject.h"

namespace kit {

class PopupList : public WindowObject {
public:
    // Flags: kFieldBorder.
    PopupList(int column, int line, int width, std::vector<std::string> options, unsigned flags = kFieldBorder);

    int Count() const { return static_cast<int>(options_.size()); }
    const std::string& Option(int index) const { return options_[index]; }
    void SetMarked(int index, bool marked);
    bool Marked(int index) const;
    // The highest marked index, or -1 when none is marked.
    int HighestMarked() const;
    // Marks one option and clears the others, as choosing it in the open list does.
    void Choose(int index);
    // Opens the options below the control.
    void Open();

    bool Focusable() const override { return true; }
    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

private:
    Rect ArrowButton() const;

    std::vector<std::string> options_;
    std::vector<bool> marks_;
    unsigned flags_;
};

}  // namespace kit
