// The window system of the running program: its display, its one event queue, its one
// window manager, and the shared help and error systems. The program sets it up at
// start-up and takes it down at the end; code without an object to ask (free functions
// such as dialogs and point entry) reaches it through CurrentDesktop.
#pragma once

#include "kit/LoopControl.h"

namespace kit {

class Screen;
class EventManager;
class WindowManager;
class HelpSystem;
class ErrorSystem;

struct Desktop {
    Desktop(Screen& display, EventManager& events, WindowManager& windows, HelpSystem* help = nullptr,
            ErrorSystem* errors = nullptr)
        : display(display), events(events), windows(windows), help(help), errors(errors)
    {
    }

    Screen& display;
    EventManager& events;
    WindowManager& windows;
    HelpSystem* help = nullptr;
    ErrorSystem* errors = nullptr;
    LoopControl loops;
};

// The running desktop, or null when there is none.
Desktop* CurrentDesktop();
void SetCurrentDesktop(Desktop* desktop);

}  // namespace kit
