// Drives code that runs its own event loops, the way a user would: the code runs on a
// thread of its own against a headless back end, and the test hands it one event at a
// time. Each input call returns when the code waits for input again (or has ended), so
// between two events the test may look at everything: the screen, the windows, the
// settings, the board. A session still running when it is destroyed is unwound. Every
// wait for the code has a deadline (WaitDeadline.h): code that hangs ends the test with
// what it was waiting for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kit/ListWindow.h"
#include "kit/Window.h"

#include "kit/Event.h"
#include "kit/HeadlessBackend.h"
#include "kit/Screen.h"
#include "tests/support/WaitDeadline.h"

class DrivenSession {
public:
    using Body = std::function<int(kit::HeadlessBackend&)>;

    explicit DrivenSession(Body body);
    virtual ~DrivenSession();

    DrivenSession(const DrivenSession&) = delete;
    DrivenSession& operator=(const DrivenSession&) = delete;

    // --- Input, one event at a time ---------------------------------------------------------
    void Send(const kit::Event& event);
    void Key(std::uint16_t rawCode, std::uint8_t modifiers = 0);
    void Type(std::string_view text);
    void AltKey(char letter);
    void MoveMouse(int x, int y);
    void Press(int x, int y, std::uint16_t button = kit::kLeftButton);
    void Release(int x, int y, std::uint16_t button = kit::kLeftButton);
    void Click(int x, int y, std::uint16_t button = kit::kLeftButton);
    // Turns the wheel with the pointer at (x, y): positive away from the user.
    void Wheel(int x, int y, int notches);
    void CloseHostWindow();
    // Closes the desktop window and answers NO when asked "   Save Current PCB?".
    void QuitByDesktopWindow();

    // --- What a user does with windows, by what they read on the screen ---------------------
    // Clicks in the middle of an object (a button, a field, a list entry).
    void ClickOn(const kit::WindowObject& object);
    // Clicks the button with this label (its text with "~") in the front window that has one.
    void ClickButton(const std::string& label);
    // Opens a pull-down menu of the menu bar by its text (" ~File ") and clicks its item
    // with this text ("~Info...").
    void ChooseMenu(const std::string& menu, const std::string& item);
    // Drags a window by the middle of its title bar, by (dx, dy) pixels.
    void DragWindow(const kit::Window& window, int dx, int dy);
    // Opens the system menu of a window and clicks its item with this text.
    void ChooseWindowMenu(kit::Window& window, const std::string& item);
    // Clicks the item with this text in the open pop-up menu.
    void ChooseItem(const std::string& item);
    // Where the user clicks to open a menu of the menu bar, and an item of the open pop-up
    // menu, both by their text.
    kit::Point WhereMenuIs(const std::string& menu);
    kit::Point WhereItemIs(const std::string& item);
    // Clicks the entry with this text in a list.
    void ClickEntry(const kit::ListWindow& list, const std::string& text);

    // The windows on the screen, front first, and the frontmost with a title.
    std::vector<kit::Window*> Windows();
    kit::Window* WindowTitled(const std::string& title);
    kit::Window* Front();

    // --- What the user sees -----------------------------------------------------------------
    const kit::Screen& Screen();
    std::uint8_t Pixel(int x, int y) { return Screen().Get(x, y); }
    std::uint16_t Pointer() { return backend_.Pointer(); }
    int HourglassShown() { return backend_.HourglassShown(); }

    // --- The end ------------------------------------------------------------------------------
    bool Finished() { return backend_.Finished(); }
    // Waits for the code to return and gives its result.
    int Finish();

    // How long the test waits for the code to take one event (or to start, or to end)
    // before it fails as a hang.
    void SetWaitLimit(std::chrono::milliseconds limit) { deadline_.SetLimit(limit); }
    // Whether a wake from another thread (a signal's) waits for the next event, so that the
    // code never runs while the test reads it (HeadlessBackend::HoldWakes).
    void HoldWakes(bool hold) { backend_.HoldWakes(hold); }

protected:
    DrivenSession() = default;
    // Starts the code; returns when it first waits for input or has ended.
    void Start(Body body);
    // Unwinds code that still runs and waits for its thread.
    void Stop();
    kit::HeadlessBackend& Backend() { return backend_; }

    // Names what the user is doing while the events it sends are taken ("choosing ..."),
    // for the message of a wait that times out. The outermost action is the one named.
    class Doing {
    public:
        Doing(DrivenSession& session, std::string what);
        ~Doing();
        Doing(const Doing&) = delete;
        Doing& operator=(const Doing&) = delete;

    private:
        DrivenSession& session_;
        bool outermost_;
    };

private:
    std::uint16_t MouseCode(std::uint16_t changed) const;
    // Runs a wait for the code under the deadline; `awaited` says what it waits for.
    void Await(const std::function<std::string()>& awaited, const std::function<void()>& wait);

    WaitDeadline deadline_;
    std::string doing_;
    kit::HeadlessBackend backend_;
    std::thread thread_;
    int result_ = -1;
    bool unwound_ = false;
    std::uint16_t buttons_ = 0;
};

// The objects of a kind in a window, in the order they were added.
template <class T>
std::vector<T*> ObjectsOf(const kit::Window& window)
{
    std::vector<T*> found;
    for (const auto& object : window.Objects()) {
        if (auto* typed = dynamic_cast<T*>(object.get())) found.push_back(typed);
    }
    return found;
}

// Runs `body` with a window system of its own on the back end's screen: for dialogs and
// controls driven without the whole program.
int WithDesktop(kit::HeadlessBackend& backend, const std::function<int()>& body);
