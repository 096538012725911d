// Everything that lives inside a window: the controls and the board view. An object is
// placed in character cells of its window's client area (column, line, width, height);
// the window turns that into its region on the screen whenever the window is created,
// moved or sized, by sending the object the matching notification.
#pragma once

#include <string>

#include "kit/Event.h"
#include "kit/Geometry.h"
#include "kit/Painter.h"

namespace kit {

class Window;
class WindowObject;

// The function behind a menu item or a button: the object, the event being handled, and
// a code. It may run loops of its own.
using ItemFunction = int (*)(WindowObject* item, Event& event, int code);

class WindowObject {
public:
    // Place and size in character cells; a height of 1 is one text line.
    WindowObject(int column, int line, int width, int height);
    virtual ~WindowObject() = default;

    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    // Every event and notification the window hands this object; returns the answer.
    virtual int HandleEvent(Event& event);

    // What every object does with the window's notifications: follow the window's place
    // and size, and paint itself on a redisplay.
    int DefaultEvent(const Event& event);

    virtual void Paint(Painter& painter);

    // Keyboard focus: objects that take it get keys while they have it.
    virtual bool Focusable() const { return false; }
    virtual void FocusChanged(bool focused);
    // Takes what the user typed: a field whose value must pass a test runs it here. Losing
    // the focus commits; so does a dialog closing while the object has the focus.
    virtual void Commit() {}
    bool HasFocus() const;

    // The letter that Alt selects, or 0.
    virtual char Hotkey() const { return 0; }

    const Rect& Region() const { return region_; }
    Window* Parent() const { return parent_; }

    // An object with this set fills the whole client area and follows its size.
    void SetFillsClient(bool fills) { fillsClient_ = fills; }
    bool FillsClient() const { return fillsClient_; }

    // Paints the object again at once, where its window is visible.
    void Repaint();
    Painter MakePainter(const Rect& clip);

    // The window system sets these.
    void AttachTo(Window* parent) { parent_ = parent; }
    void UpdateRegion();

protected:
    // Cell placement, relative to the client area.
    int column_;
    int line_;
    int width_;
    int height_;

private:
    Window* parent_ = nullptr;
    Rect region_;
    bool fillsClient_ = false;
};

}  // namespace kit
