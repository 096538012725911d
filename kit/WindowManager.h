// The window manager: keeps the windows front to back, decides which window gets each
// event, moves and sizes windows with the pointer, and repaints what a change uncovers.
//
// Sections: adding and closing windows; dispatching events; dragging; painting.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kit/Event.h"
#include "kit/EventManager.h"
#include "kit/Screen.h"
#include "kit/Window.h"

namespace kit {

class WindowManager {
public:
    WindowManager(Screen& screen, EventManager& events);
    ~WindowManager();  // destroys every window it holds

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // --- Adding and closing windows ------------------------------------------------------
    // Adds a window at the front, or brings it to the front when it is already here.
    // Temporary windows in front close first; a window reaching past the screen's edge
    // moves back onto it. The manager owns what it adds (see kNoDestroy).
    void Add(Window* window);
    template <class T>
    T* Add(std::unique_ptr<T> window)
    {
        T* raw = window.release();
        Add(static_cast<Window*>(raw));
        return raw;
    }

    // Takes a window off the screen; it is destroyed unless it has kNoDestroy.
    void Close(Window* window);
    void CloseTemporaries();
    // Takes a window off the screen without destroying it (its owner deletes it).
    void Forget(Window* window);

    bool Holds(const Window* window) const;
    Window* Front() const;           // the frontmost window, temporary or not
    Window* Current() const;         // the frontmost window that can be current
    const std::vector<Window*>& Windows() const { return windows_; }  // front first

    // What closing the desktop window does; by default, post the exit event.
    void SetHostCloseHandler(std::function<void()> handler) { hostClose_ = std::move(handler); }
    // The menu bar gets Alt+letter keys that the front window does not take.
    void SetMenuBar(Window* menuBar) { menuBar_ = menuBar; }
    // Keys that neither the front window nor the menu bar takes go, while no modal window
    // is up, to this handler: the program's own keys, which work whichever of its windows
    // is in front. It answers whether it took the key.
    void SetUnclaimedKeys(std::function<bool(const Event&)> handler) { unclaimedKeys_ = std::move(handler); }
    // The screen below the menu bar: what a maximised window fills, so that the menus stay
    // in reach.
    Rect WorkArea() const;

    // --- Dispatching events ----------------------------------------------------------------
    // Hands an event to the window it is meant for; returns that window's answer, or
    // kExitCode after the exit event.
    int Dispatch(Event& event);

    // --- Dragging --------------------------------------------------------------------------
    enum class DragKind { Move, Size };
    // Starts moving or sizing a window with the pointer; `followOnly` is for drags the
    // system menu starts without a button held: the next press ends them.
    void BeginDrag(Window* window, DragKind kind, Point pointer, bool followOnly);
    bool Dragging() const { return drag_.window != nullptr; }

    // --- Painting --------------------------------------------------------------------------
    // Repaints everything inside `area`: the desktop and each window's part of it. The
    // objects of `changed` (of every window when none is given) are told to redisplay;
    // those of the other windows, uncovered by the change, that their region changed.
    void Repaint(const Rect& area, const Window* changed = nullptr);
    void RebuildOwners();
    Screen& Display() { return screen_; }
    EventManager& Events() { return events_; }

private:
    struct Drag {
        Window* window = nullptr;
        DragKind kind = DragKind::Move;
        Point grab;
        Rect start;
        Rect outline;
        bool followOnly = false;
    };

    int DispatchMouse(Event& event);
    int DispatchKey(Event& event);
    int DispatchWheel(Event& event);
    int DispatchDrag(Event& event);
    Window* WindowAt(Point point) const;
    Window* ModalBarrier() const;
    Window* TopTemporary() const;
    void Raise(Window* window);
    void ShowAtFront(Window* window, Window* oldCurrent);
    void KeepOnScreen(Window* window);
    void Remove(Window* window);
    void CollectClosed();
    void DrawOutline(const Rect& outline);
    void EndDrag(bool apply);
    std::uint16_t NextId();

    Screen& screen_;
    EventManager& events_;
    std::vector<Window*> windows_;          // front first
    std::vector<Window*> owned_;            // windows to destroy when closed or at the end
    std::vector<Window*> closed_;           // closed, destroyed once no event is inside them
    std::vector<Window*> dispatching_;      // windows whose HandleEvent is running
    Window* mouseCapture_ = nullptr;
    Window* menuBar_ = nullptr;
    Drag drag_;
    std::function<void()> hostClose_;
    std::function<bool(const Event&)> unclaimedKeys_;
    std::uint16_t nextId_ = 1;
};

}  // namespace kit
