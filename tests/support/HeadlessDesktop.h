// A whole window system on a headless screen for tests that need one (point entry,
// dialogs, object selection): events are queued beforehand with Queue, and running out of
// them unwinds the code under test with kit::HeadlessStop instead of hanging.
#pragma once

#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/HeadlessBackend.h"
#include "kit/Screen.h"
#include "kit/WindowManager.h"

struct HeadlessDesktop {
    kit::HeadlessBackend backend;
    kit::Screen screen;
    kit::EventManager events{backend};
    kit::WindowManager windows{screen, events};
    kit::Desktop desktop{screen, events, windows};

    HeadlessDesktop() { kit::SetCurrentDesktop(&desktop); }
    ~HeadlessDesktop() { kit::SetCurrentDesktop(nullptr); }
    HeadlessDesktop(const HeadlessDesktop&) = delete;
    HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

    void Queue(const kit::Event& event) { backend.Queue(event); }

    // Hands every queued event to the window manager, as the program's main loop does,
    // until the queued input runs out.
    void Run()
    {
        try {
            for (;;) {
                kit::Event event = events.Get();
                windows.Dispatch(event);
            }
        } catch (const kit::HeadlessStop&) {
        }
    }
    // A press of the left (or given) button at a pixel, and its release.
    void QueueClick(int x, int y, std::uint16_t button = kit::kLeftButton)
    {
        const std::uint16_t changed = static_cast<std::uint16_t>(button << 4);
        backend.Queue(kit::Event::Mouse(x, y, static_cast<std::uint16_t>(button | changed)));
        backend.Queue(kit::Event::Mouse(x, y, changed));
    }
};
