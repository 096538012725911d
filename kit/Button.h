// A push button: a raised label that runs its function when it is clicked (pressed and let
// go inside), when Space or Enter is pressed while it has the focus, and on its hotkey.
// A "~" in the text marks the hotkey: Alt with that letter anywhere in the window, or the
// letter alone while a button has the focus (a button has no use for letters itself).
#pragma once

#include <string>

#include "kit/WindowObject.h"

namespace kit {

class Button : public WindowObject {
public:
    // A "~" in the text marks the hotkey (Alt+letter, or the letter when the button's window takes it).
    Button(int column, int line, int width, std::string text, ItemFunction function, bool centred = true);

    bool Centred() const { return centred_; }
    const std::string& Text() const { return text_; }
    char Hotkey() const override;
    bool Focusable() const override { return true; }

    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

private:
    int HandleMouse(Event& event);
    int HandleKey(Event& event);
    int Press(Event& event);
    void SetLook(bool armed, bool inside);

    std::string text_;
    ItemFunction function_;
    bool centred_;
    bool armed_ = false;   // the left button went down on this button and is still down
    bool inside_ = false;  // ... and the pointer is over it
};

}  // namespace kit
