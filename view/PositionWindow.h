// The small window that shows the board point the point entry produced last, as
// "xxxxx,yyyyy". It stays on the screen for the whole run; closing it only takes it off
// the screen (its maker deletes it).
#pragma once

#include <string>

#include "kit/Window.h"

namespace kit {
class StringField;
}

class PositionWindow : public kit::Window {
public:
    // Builds the window at a place in character cells, shows 00000,00000 and adds it to
    // the running desktop's window manager.
    PositionWindow(int left, int top);
    ~PositionWindow() override;

    void Show(int x, int y);
    const std::string& Text() const { return text_; }

    // The position window while one exists, else null.
    static PositionWindow* Instance() { return instance_; }

private:
    static inline PositionWindow* instance_ = nullptr;

    std::string text_;
    kit::StringField* field_ = nullptr;
};
