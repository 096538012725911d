// A window: a frame on the screen with optional border, title bar, system button,
// minimize and maximize buttons, and the objects inside its client area. Windows are
// placed in character cells when built; the window manager shows them, moves them and
// hands them their events.
//
// Sections: construction and decoration; geometry; events (mouse on the frame, focus and
// keys for the objects); painting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/Event.h"
#include "kit/Geometry.h"
#include "kit/MenuItem.h"
#include "kit/Painter.h"
#include "kit/WindowObject.h"

namespace kit {

class WindowManager;

enum WindowFlag : unsigned {
    kNoFlags = 0,
    kModal = 1,       // while in front, no other window takes input
    kNoSize = 2,      // cannot be sized
    kNoDestroy = 4,   // closing takes it off the screen; whoever made it deletes it
    kTemporary = 8,   // a pop-up menu: closes when another window is added
    kNoMove = 16,     // cannot be moved
    kNoActivate = 32, // never becomes the current window (the menu bar)
};

class Window {
public:
    // Place and size in character cells of the screen.
    Window(int column, int line, int width, int height, unsigned flags = kNoFlags);
    virtual ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- Construction and decoration -------------------------------------------------------
    void AddBorder() { border_ = true; }
    void SetTitle(std::string title);
    // The system button and its pop-up menu; with no items, the standard window menu.
    void AddSystemButton(std::vector<MenuEntry> items = {});
    void AddMinimizeButton() { minimizeButton_ = true; }
    void AddMaximizeButton() { maximizeButton_ = true; }

    // Adds an object; the window owns it. Returns the object for further set-up.
    template <class T>
    T* Add(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        AddObject(std::move(object));
        return raw;
    }
    void AddObject(std::unique_ptr<WindowObject> object);

    const std::string& Title() const { return title_; }
    unsigned Flags() const { return flags_; }
    bool HasFlag(WindowFlag flag) const { return (flags_ & flag) != 0; }
    const std::vector<std::unique_ptr<WindowObject>>& Objects() const { return objects_; }

    // --- Geometry (screen pixels) ----------------------------------------------------------
    const Rect& Frame() const { return frame_; }
    Rect ClientArea() const;
    Rect TitleBar() const;
    Rect SystemButton() const;
    Rect MinimizeButton() const;
    Rect MaximizeButton() const;
    bool Minimized() const { return minimized_; }
    bool Maximized() const { return maximized_; }

    // Moves or sizes the window and tells its objects; the window manager repaints.
    void MoveTo(int left, int top);
    void SetFrame(const Rect& frame);
    void Minimize();
    void Maximize();
    void Restore();
    // Starts moving or sizing with the pointer, as the system menu does.
    void BeginMove();
    void BeginSize();

    // --- Events ----------------------------------------------------------------------------
    // Every event the window manager hands this window; returns the answer.
    virtual int HandleEvent(Event& event);

    // Sends a notification to every object.
    void Notify(int code, const Rect& region = Rect{-1, -1, -1, -1});

    WindowObject* Focus() const { return focus_; }
    void SetFocus(WindowObject* object);
    void MoveFocus(bool forward);
    // The object with the focus takes what the user typed into it (see WindowObject::Commit).
    void CommitFocus();

    // --- Painting ----------------------------------------------------------------------------
    // Paints the part of the window inside `area`: the frame, then each object, told with
    // `objectCode` (kRedisplayCode, or kRegionCode when another window's change uncovered
    // the part) and the part as the event's region.
    virtual void Paint(const Rect& area, int objectCode);
    // Paints the part inside `area` again at once, when the window is on the screen.
    void Repaint(const Rect& area);
    // The window manager calls this when it takes the window off the screen.
    virtual void Closed() {}
    void PaintFrame(Painter& painter);
    Painter MakePainter(const Rect& clip);
    bool IsCurrent() const;

    // The window manager sets these.
    WindowManager* Manager() const { return manager_; }
    std::uint16_t Id() const { return id_; }
    void AttachTo(WindowManager* manager, std::uint16_t id);
    void SetFrameQuietly(const Rect& frame) { frame_ = frame; }

protected:
    // Mouse events inside the client area go to the object under the pointer; so does the
    // wheel, but never to an object that holds the pressed button elsewhere.
    int RouteMouse(Event& event);
    int RouteWheel(Event& event);
    int RouteKey(Event& event);
    virtual void PaintClient(Painter& painter);

private:
    void OpenSystemMenu();
    WindowObject* ObjectAt(Point point) const;

    Rect frame_;
    Rect restoreFrame_;
    unsigned flags_;
    std::string title_;
    bool border_ = false;
    bool systemButton_ = false;
    bool minimizeButton_ = false;
    bool maximizeButton_ = false;
    bool minimized_ = false;
    bool maximized_ = false;
    std::vector<MenuEntry> systemMenu_;
    std::vector<std::unique_ptr<WindowObject>> objects_;
    WindowObject* focus_ = nullptr;
    WindowObject* mouseCapture_ = nullptr;
    WindowManager* manager_ = nullptr;
    std::uint16_t id_ = 0;
};

}  // namespace kit
