#include "kit/WindowManager.h"

#include <algorithm>

#include "kit/Keys.h"
#include "kit/Look.h"

namespace kit {

namespace {

bool IsPress(const Event& event)
{
    const bool leftPressed = (event.rawCode & kLeftChanged) && (event.rawCode & kLeftButton);
    const bool rightPressed = (event.rawCode & kRightChanged) && (event.rawCode & kRightButton);
    const bool middlePressed = (event.rawCode & kMiddleChanged) && (event.rawCode & kMiddleButton);
    return leftPressed || rightPressed || middlePressed;
}


}  // namespace

WindowManager::WindowManager(Screen& screen, EventManager& events) : screen_(screen), events_(events)
{
    Repaint(screen_.Bounds());
}

WindowManager::~WindowManager()
{
    std::vector<Window*> all = windows_;
    all.insert(all.end(), closed_.begin(), closed_.end());
    windows_.clear();
    closed_.clear();
    for (Window* window : all) {
        window->AttachTo(nullptr, 0);
        delete window;
    }
}

// --- Adding and closing windows --------------------------------------------------------------

void WindowManager::Add(Window* window)
{
    if (!window) return;
    CloseTemporaries();
    if (Holds(window)) {
        Raise(window);
        return;
    }
    Window* oldCurrent = Current();
    // A modal window opened while a button is held (a click that moved the focus off a
    // field with a bad value) takes the following mouse input from the window pressed.
    if (window->HasFlag(kModal)) mouseCapture_ = nullptr;
    KeepOnScreen(window);
    window->AttachTo(this, NextId());
    windows_.insert(windows_.begin(), window);
    Event create = Event::OfType(kCreateCode);
    create.region = window->Frame();
    window->HandleEvent(create);
    ShowAtFront(window, oldCurrent);
}

// Tells the windows when the current one changed, and shows the window now in front with
// the title bar of the one that was current before.
void WindowManager::ShowAtFront(Window* window, Window* oldCurrent)
{
    Rect area = window->Frame();
    if (oldCurrent != window && Current() == window) {
        if (oldCurrent) {
            oldCurrent->Notify(kNonCurrentCode);
            area = area.Union(oldCurrent->TitleBar());
        }
        window->Notify(kCurrentCode);
    }
    RebuildOwners();
    Repaint(area, window);
}

void WindowManager::Close(Window* window)
{
    if (!Holds(window)) return;
    Remove(window);
    if (!window->HasFlag(kNoDestroy)) closed_.push_back(window);
}

void WindowManager::CloseTemporaries()
{
    while (Window* temporary = TopTemporary()) Close(temporary);
}

void WindowManager::Forget(Window* window)
{
    if (Holds(window)) Remove(window);
    closed_.erase(std::remove(closed_.begin(), closed_.end(), window), closed_.end());
}

bool WindowManager::Holds(const Window* window) const
{
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

Window* WindowManager::Front() const
{
    return windows_.empty() ? nullptr : windows_.front();
}

Window* WindowManager::Current() const
{
    for (Window* window : windows_) {
        if (!window->HasFlag(kTemporary) && !window->HasFlag(kNoActivate)) return window;
    }
    return nullptr;
}

Window* WindowManager::TopTemporary() const
{
    for (Window* window : windows_) {
        if (window->HasFlag(kTemporary)) return window;
    }
    return nullptr;
}

// The window that keeps input from the others: a modal window at the front.
Window* WindowManager::ModalBarrier() const
{
    Window* current = Current();
    return current && current->HasFlag(kModal) ? current : nullptr;
}

void WindowManager::Raise(Window* window)
{
    if (window->HasFlag(kNoActivate) && !window->HasFlag(kTemporary)) return;
    Window* oldCurrent = Current();
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    windows_.insert(windows_.begin(), window);
    ShowAtFront(window, oldCurrent);
}

void WindowManager::Remove(Window* window)
{
    const bool wasCurrent = Current() == window;
    if (drag_.window == window) EndDrag(false);
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    if (mouseCapture_ == window) mouseCapture_ = nullptr;
    if (menuBar_ == window) menuBar_ = nullptr;
    const Rect area = window->Frame();
    window->AttachTo(nullptr, 0);
    RebuildOwners();
    Repaint(area, window);
    window->Closed();
    if (wasCurrent) {
        if (Window* current = Current()) {
            current->Notify(kCurrentCode);
            Repaint(current->TitleBar());
        }
    }
}

void WindowManager::CollectClosed()
{
    for (auto it = closed_.begin(); it != closed_.end();) {
        if (std::find(dispatching_.begin(), dispatching_.end(), *it) == dispatching_.end()) {
            delete *it;
            it = closed_.erase(it);
        } else {
            ++it;
        }
    }
}

void WindowManager::KeepOnScreen(Window* window)
{
    Rect frame = window->Frame();
    const Rect bounds = screen_.Bounds();
    if (frame.right > bounds.right) frame = frame.Offset(bounds.right - frame.right, 0);
    if (frame.bottom > bounds.bottom) frame = frame.Offset(0, bounds.bottom - frame.bottom);
    if (frame.left < 0) frame = frame.Offset(-frame.left, 0);
    if (frame.top < 0) frame = frame.Offset(0, -frame.top);
    window->SetFrameQuietly(frame);
}

std::uint16_t WindowManager::NextId()
{
    if (nextId_ == 0) nextId_ = 1;
    return nextId_++;
}

// --- Dispatching events ------------------------------------------------------------------------

namespace {

// Keeps a window listed as busy while its HandleEvent runs, so that closing it from inside
// does not destroy it under its own feet.
class Busy {
public:
    Busy(std::vector<Window*>& list, Window* window) : list_(list) { list_.push_back(window); }
    ~Busy() { list_.pop_back(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    std::vector<Window*>& list_;
};

}  // namespace

// In order of priority:
//  1. windows closed earlier are destroyed once nothing runs inside them;
//  2. the window system's own events: exit, close, close-temporary, desktop close, device,
//     and the wake event, which is for the event manager only;
//  3. input: a drag in progress takes all mouse input, then the mouse goes to the window
//     under it (or the one holding the pressed button), the wheel to the window under the
//     pointer, and keys to the front window (an open menu, else the current window), then
//     to the menu bar and the program's own keys unless a modal window is up;
//  4. anything else goes to the front window.
int WindowManager::Dispatch(Event& event)
{
    CollectClosed();
    switch (event.type) {
    case kExitEvent:
        return kExitCode;
    case kCloseEvent:
        CloseTemporaries();
        if (Window* current = Current()) Close(current);
        return kCloseEvent;
    case kCloseTemporaryEvent:
        if (Window* temporary = TopTemporary()) Close(temporary);
        return kCloseTemporaryEvent;
    case kHostCloseEvent:
        if (hostClose_) {
            hostClose_();
        } else {
            events_.Put(Event::OfType(kExitEvent));
        }
        return kHostCloseEvent;
    case kDeviceEvent:
        events_.DeviceCommand(event.rawCode);
        return kDeviceEvent;
    case kWakeEvent:
        return 0;
    case kMouseEvent:
        return Dragging() ? DispatchDrag(event) : DispatchMouse(event);
    case kKeyboardEvent:
        return Dragging() ? DispatchDrag(event) : DispatchKey(event);
    case kWheelEvent:
        return DispatchWheel(event);
    default:
        if (Window* front = Front()) {
            Busy busy(dispatching_, front);
            return front->HandleEvent(event);
        }
        return 0;
    }
}

int WindowManager::DispatchMouse(Event& event)
{
    Window* target = mouseCapture_ ? mouseCapture_ : WindowAt(event.position);
    if (!mouseCapture_) {
        const bool onTemporary = target && target->HasFlag(kTemporary);
        if (IsPress(event) && TopTemporary() && !onTemporary) {
            // A press outside an open menu closes it; only the menu bar also takes the press.
            CloseTemporaries();
            if (!target || !target->HasFlag(kNoActivate)) return 0;
        }
        Window* barrier = ModalBarrier();
        if (barrier && target != barrier && !onTemporary) return 0;
        if (IsPress(event) && target && target != Current() && !onTemporary) Raise(target);
    }
    if (!target) return 0;
    if (IsPress(event)) mouseCapture_ = target;
    int answer;
    {
        Busy busy(dispatching_, target);
        answer = target->HandleEvent(event);
    }
    if (!event.ButtonDown()) mouseCapture_ = nullptr;
    return answer;
}

int WindowManager::DispatchKey(Event& event)
{
    if (Window* temporary = TopTemporary()) {
        Busy busy(dispatching_, temporary);
        return temporary->HandleEvent(event);
    }
    if (Window* current = Current()) {
        Busy busy(dispatching_, current);
        if (const int answer = current->HandleEvent(event)) return answer;
    }
    if (ModalBarrier()) return 0;
    if (keys::AltLetter(event) && menuBar_) {
        Busy busy(dispatching_, menuBar_);
        if (const int answer = menuBar_->HandleEvent(event)) return answer;
    }
    return unclaimedKeys_ && unclaimedKeys_(event) ? kKeyboardEvent : 0;
}

// The wheel reaches the window under the pointer, except while a window is dragged, a
// pull-down menu is open or a modal window keeps input from the others. It neither raises
// a window nor closes a menu.
int WindowManager::DispatchWheel(Event& event)
{
    Window* target = WindowAt(event.position);
    if (!target || Dragging() || TopTemporary()) return 0;
    if (Window* barrier = ModalBarrier(); barrier && target != barrier) return 0;
    Busy busy(dispatching_, target);
    return target->HandleEvent(event);
}

Window* WindowManager::WindowAt(Point point) const
{
    for (Window* window : windows_) {
        if (window->Frame().Contains(point)) return window;
    }
    return nullptr;
}

// --- Dragging ------------------------------------------------------------------------------------

void WindowManager::BeginDrag(Window* window, DragKind kind, Point pointer, bool followOnly)
{
    if (Dragging()) EndDrag(false);
    drag_ = {window, kind, pointer, window->Frame(), window->Frame(), followOnly};
    mouseCapture_ = nullptr;
    DrawOutline(drag_.outline);
}

int WindowManager::DispatchDrag(Event& event)
{
    Rect outline = drag_.outline;
    bool finish = false;
    bool apply = true;
    if (event.type == kMouseEvent) {
        const int dx = event.position.x - drag_.grab.x;
        const int dy = event.position.y - drag_.grab.y;
        if (drag_.kind == DragKind::Move) {
            outline = drag_.start.Offset(dx, dy);
        } else {
            const int minWidth = 10 * look::kCellWidth;
            const int minHeight = 3 * look::kCellHeight;
            outline.right = std::max(drag_.start.right + dx, drag_.start.left + minWidth - 1);
            outline.bottom = std::max(drag_.start.bottom + dy, drag_.start.top + minHeight - 1);
        }
        finish = drag_.followOnly ? IsPress(event) : !event.ButtonDown();
    } else if (event.IsKey(keys::kEscape)) {
        finish = true;
        apply = false;
    } else if (event.IsKey(keys::kEnter) || event.IsKey(keys::kKeypadEnter)) {
        finish = true;
    } else if (event.type == kKeyboardEvent) {
        const int dx = event.rawCode == keys::kLeft ? -look::kCellWidth : event.rawCode == keys::kRight ? look::kCellWidth : 0;
        const int dy = event.rawCode == keys::kUp ? -look::kCellHeight : event.rawCode == keys::kDown ? look::kCellHeight : 0;
        if (drag_.kind == DragKind::Move) {
            outline = outline.Offset(dx, dy);
        } else {
            outline.right = std::max(outline.right + dx, outline.left + 10 * look::kCellWidth - 1);
            outline.bottom = std::max(outline.bottom + dy, outline.top + 3 * look::kCellHeight - 1);
        }
    }
    if (!(outline == drag_.outline)) {
        DrawOutline(drag_.outline);
        drag_.outline = outline;
        DrawOutline(drag_.outline);
    }
    if (finish) EndDrag(apply);
    return event.type;
}

void WindowManager::DrawOutline(const Rect& outline)
{
    Painter painter(screen_);
    painter.SetMode(DrawMode::Xor);
    painter.FrameRect(outline, White);
    painter.FrameRect(outline.Inset(1), White);
}

void WindowManager::EndDrag(bool apply)
{
    Drag drag = drag_;
    drag_ = Drag{};
    DrawOutline(drag.outline);
    if (!apply || drag.outline == drag.start) return;
    if (drag.kind == DragKind::Move) {
        drag.window->MoveTo(drag.outline.left, drag.outline.top);
    } else {
        drag.window->SetFrame(drag.outline);
    }
}

// --- Painting --------------------------------------------------------------------------------------

void WindowManager::RebuildOwners()
{
    screen_.ClearOwners();
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) screen_.SetOwner((*it)->Frame(), (*it)->Id());
}

void WindowManager::Repaint(const Rect& area, const Window* changed)
{
    const Rect clipped = area.Intersect(screen_.Bounds());
    if (clipped.Empty()) return;
    Painter desktop(screen_, clipped, 0);
    desktop.FillRect(clipped, look::kDesktop);
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        Window* window = *it;
        if (window->Frame().Overlaps(clipped)) {
            Busy busy(dispatching_, window);
            const bool uncovered = changed && window != changed;
            window->Paint(clipped.Intersect(window->Frame()), uncovered ? kRegionCode : kRedisplayCode);
        }
    }
}

Rect WindowManager::WorkArea() const
{
    Rect area = screen_.Bounds();
    if (menuBar_ && Holds(menuBar_)) area.top = std::min(menuBar_->Frame().bottom + 1, area.bottom);
    return area;
}

}  // namespace kit
