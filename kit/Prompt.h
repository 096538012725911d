// A prompt: a line of static text in a window. A "~" in the text marks a hotkey; Alt with
// that letter moves the focus to the control that follows the prompt, so a prompt names
// the field beside it.
#pragma once

#include <string>

#include "kit/WindowObject.h"

namespace kit {

class Prompt : public WindowObject {
public:
    Prompt(int column, int line, std::string text);

    const std::string& Text() const { return text_; }
    char Hotkey() const override;

    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

private:
    std::string text_;
};

}  // namespace kit
