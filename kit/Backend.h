// What the window system needs from a platform: a place to show the screen and a source
// of keyboard and mouse input. The SDL back end shows a desktop window; the headless back
// end keeps everything in memory and takes its input from a test or a tool.
#pragma once

#include "kit/Event.h"
#include "kit/Screen.h"

namespace kit {

class Backend {
public:
    virtual ~Backend() = default;

    // Makes the screen visible; false when no display can be opened.
    virtual bool Open(Screen& screen) = 0;
    virtual void Close() {}

    // Shows the screen as it is now and waits for the next input event.
    virtual Event WaitInput() = 0;

    // May be called from any thread: makes the wait for input in progress, or else the
    // next one, return an event of type kWakeEvent, so that the program looks at what
    // another thread has to tell it (a signal that asks it to end, say).
    virtual void Wake() = 0;

    // The mouse pointer's shape: kPointerArrow or kPointerHourglass.
    virtual void SetPointer(std::uint16_t shape) = 0;
};

}  // namespace kit
