// A headless desktop with one window for the control tests: controls are added to the
// window, input is queued, and Run hands every queued event to the window manager the
// way the program's loop does, until the input runs out.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <thread>

#include "kit/Keys.h"
#include "kit/Window.h"
#include "tests/support/HeadlessDesktop.h"

struct ControlDesk : HeadlessDesktop {
    kit::Window* window;

    explicit ControlDesk(unsigned flags = kit::kNoFlags)
        : window(windows.Add(std::make_unique<kit::Window>(5, 5, 50, 16, flags)))
    {
        window->AddBorder();
        window->SetTitle("Controls");
    }

    template <class T>
    T* Add(std::unique_ptr<T> control)
    {
        return window->Add(std::move(control));
    }

    void QueueKey(std::uint16_t code) { Queue(kit::Event::Key(code)); }
    // Queues the keys of a script: "<" Left, ">" Right, "{" Home, "}" End, "#" Backspace,
    // "~" Delete, "|" Tab; every other character is typed.
    void QueueText(std::string_view script)
    {
        for (const char c : script) {
            switch (c) {
            case '<': QueueKey(kit::keys::kLeft); break;
            case '>': QueueKey(kit::keys::kRight); break;
            case '{': QueueKey(kit::keys::kHome); break;
            case '}': QueueKey(kit::keys::kEnd); break;
            case '#': QueueKey(kit::keys::kBackspace); break;
            case '~': QueueKey(kit::keys::kDelete); break;
            case '|': QueueKey(kit::keys::kTab); break;
            default: Queue(kit::keys::Typed(c)); break;
            }
        }
    }
    void QueueAlt(char letter) { Queue(kit::keys::AltKey(letter)); }
    // A click in the middle of an object's region, or at a pixel of it.
    void QueueClickOn(const kit::WindowObject& object)
    {
        const kit::Rect r = object.Region();
        QueueClick((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

// Runs code as the program would, on a thread of its own against the desk's driven input:
// the test feeds one event at a time and looks at the windows in between, while the
// program waits for its next event. The program's code ends when the test is done with it.
class ProgramThread {
public:
    ProgramThread(HeadlessDesktop& desk, std::function<void()> body) : desk_(desk)
    {
        desk_.backend.SetDriven(true);
        thread_ = std::thread([this, body = std::move(body)] {
            try {
                body();
            } catch (const kit::HeadlessStop&) {
            }
            desk_.backend.MarkFinished();
        });
        desk_.backend.WaitUntilIdle();
    }
    ~ProgramThread() { Stop(); }
    ProgramThread(const ProgramThread&) = delete;
    ProgramThread& operator=(const ProgramThread&) = delete;

    void Feed(const kit::Event& event) { desk_.backend.Feed(event); }
    void Click(const kit::Rect& on, std::uint16_t button = kit::kLeftButton)
    {
        const int x = (on.left + on.right) / 2;
        const int y = (on.top + on.bottom) / 2;
        Feed(kit::Event::Mouse(x, y, button | static_cast<std::uint16_t>(button << 4)));
        Feed(kit::Event::Mouse(x, y, static_cast<std::uint16_t>(button << 4)));
    }
    bool Finished() { return desk_.backend.Finished(); }
    // Makes the program's wait for input unwind, and waits for the thread.
    void Stop()
    {
        if (!thread_.joinable()) return;
        desk_.backend.Abandon();
        thread_.join();
    }

private:
    HeadlessDesktop& desk_;
    std::thread thread_;
};
