/*
 * Holds the window's frame in pixels (given in cells), its objects in adding order, the focused
 * object and the object that captured the mouse. Until AttachTo links it to a manager, painting
 * goes to a one-pixel screen with an empty clip and geometry changes are not clipped to the
 * display. MoveTo and SetFrame tell the objects first, then have the manager rebuild its owner map
 * and repaint the old and new frames together. HandleEvent handles presses on the frame itself and
 * routes other mouse events to the captured object or the one under the pointer, wheel events by
 * position, and keys through Tab, Alt hotkeys and the focus.
 */
#include "kit/Window.h"

#include <algorithm>
#include <cctype>

#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/Menu.h"
#include "kit/WindowManager.h"

namespace kit {

// --- Construction and decoration ------------------------------------------------------------

Window::Window(int column, int line, int width, int height, unsigned flags)
    : frame_(Rect::FromSize(column * look::kCellWidth, line * look::kCellHeight, width * look::kCellWidth,
                            height * look::kCellHeight)),
      restoreFrame_(frame_),
      flags_(flags)
{
}

Window::~Window()
{
    // The manager drops this window, so it keeps no pointer to it.
    if (manager_) manager_->Forget(this);
}

void Window::SetTitle(std::string title)
{
    title_ = std::move(title);
    if (manager_) {
        // Only the title bar is repainted, and only on an attached window.
        Painter painter = MakePainter(TitleBar());
        PaintFrame(painter);
    }
}

void Window::AddSystemButton(std::vector<MenuEntry> items)
{
    systemButton_ = true;
    // An empty list gives the standard window menu.
    systemMenu_ = items.empty() ? StandardWindowMenu() : std::move(items);
}

void Window::AddObject(std::unique_ptr<WindowObject> object)
{
    // When already attached the object takes its region and paints at once; otherwise it waits for
    // the window's first paint.
    object->AttachTo(this);
    if (manager_) {
        object->UpdateRegion();
        object->Repaint();
    }
    objects_.push_back(std::move(object));
}

void Window::AttachTo(WindowManager* manager, std::uint16_t id)
{
    manager_ = manager;
    id_ = id;
}

// --- Geometry ----------------------------------------------------------------------------------

Rect Window::TitleBar() const
{
    // No title and no buttons means no title bar, and the client area reaches the top border.
    if (title_.empty() && !systemButton_ && !minimizeButton_ && !maximizeButton_) return Rect{};
    const int inset = border_ ? look::kBorderWidth : 0;
    return {frame_.left + inset, frame_.top + inset, frame_.right - inset, frame_.top + inset + look::kTitleHeight - 1};
}

Rect Window::ClientArea() const
{
    const int inset = border_ ? look::kBorderWidth : 0;
    Rect client = frame_.Inset(inset);
    const Rect title = TitleBar();
    if (!title.Empty()) client.top = title.bottom + 1;
    return client;
}

Rect Window::SystemButton() const
{
    if (!systemButton_) return Rect{};
    const Rect title = TitleBar();
    return {title.left, title.top, title.left + look::kTitleButtonWidth - 1, title.bottom};
}

Rect Window::MaximizeButton() const
{
    if (!maximizeButton_) return Rect{};
    const Rect title = TitleBar();
    return {title.right - look::kTitleButtonWidth + 1, title.top, title.right, title.bottom};
}

Rect Window::MinimizeButton() const
{
    if (!minimizeButton_) return Rect{};
    const Rect title = TitleBar();
    // The minimize button sits just left of the maximize button when both are shown.
    const int right = maximizeButton_ ? title.right - look::kTitleButtonWidth : title.right;
    return {right - look::kTitleButtonWidth + 1, title.top, right, title.bottom};
}

void Window::MoveTo(int left, int top)
{
    Rect frame = frame_.Offset(left - frame_.left, top - frame_.top);
    if (manager_) {
        const Rect bounds = manager_->Display().Bounds();
        // Pushed back inside the right and bottom edges first: display right 639, frame right 700
        // moves 61 left.
        frame = frame.Offset(std::min(0, bounds.right - frame.right), std::min(0, bounds.bottom - frame.bottom));
        // Then pushed right and down off negative coordinates, so a frame larger than the display
        // keeps its top-left corner visible.
        frame = frame.Offset(std::max(0, -frame.left), std::max(0, -frame.top));
    }
    const Rect old = frame_;
    frame_ = frame;
    // restoreFrame_ follows the frame only in the normal state, so Restore returns to the last
    // normal place.
    if (!minimized_ && !maximized_) restoreFrame_ = frame_;
    Notify(kMoveCode);
    if (manager_) {
        manager_->RebuildOwners();
        // The union covers both the uncovered area and the new place.
        manager_->Repaint(old.Union(frame_), this);
    }
}

void Window::SetFrame(const Rect& frame)
{
    Rect clipped = frame;
    // Unlike MoveTo, a frame is cut to the display rather than shifted into it.
    if (manager_) clipped = frame.Intersect(manager_->Display().Bounds());
    const Rect old = frame_;
    frame_ = clipped;
    if (!minimized_ && !maximized_) restoreFrame_ = frame_;
    Notify(kSizeCode);
    if (manager_) {
        manager_->RebuildOwners();
        manager_->Repaint(old.Union(frame_), this);
    }
}

void Window::Minimize()
{
    if (minimized_) return;
    // While maximized, restoreFrame_ already holds the normal frame and is kept.
    if (!maximized_) restoreFrame_ = frame_;
    minimized_ = true;
    maximized_ = false;
    const int inset = border_ ? look::kBorderWidth : 0;
    // A minimized window is a fixed number of cells wide and only the title bar plus both borders
    // high.
    SetFrame(Rect::FromSize(frame_.left, frame_.top, look::kMinimizedWidthCells * look::kCellWidth,
                            look::kTitleHeight + 2 * inset));
}

void Window::Maximize()
{
    // kNoSize blocks maximizing as well as sizing.
    if (maximized_ || HasFlag(kNoSize)) return;
    if (!minimized_) restoreFrame_ = frame_;
    maximized_ = true;
    minimized_ = false;
    // Without a manager the frame stays as it is, though the state becomes maximized.
    SetFrame(manager_ ? manager_->WorkArea() : frame_);
}

void Window::Restore()
{
    if (!minimized_ && !maximized_) return;
    minimized_ = false;
    maximized_ = false;
    SetFrame(restoreFrame_);
}

void Window::BeginMove()
{
    if (manager_ && !HasFlag(kNoMove)) {
        // A move is anchored at the frame's top-left corner, a size below at its bottom-right.
        manager_->BeginDrag(this, WindowManager::DragKind::Move, {frame_.left, frame_.top}, true);
    }
}

void Window::BeginSize()
{
    if (manager_ && !HasFlag(kNoSize) && !minimized_) {
        manager_->BeginDrag(this, WindowManager::DragKind::Size, {frame_.right, frame_.bottom}, true);
    }
}

// --- Events --------------------------------------------------------------------------------------

void Window::Notify(int code, const Rect& region)
{
    for (auto& object : objects_) {
        // Each object gets a fresh event, so a handler that changes one does not change the next.
        Event event = Event::OfType(code);
        event.region = region;
        object->HandleEvent(event);
    }
}

int Window::HandleEvent(Event& event)
{
    switch (event.type) {
    case kCreateCode:
        Notify(kCreateCode);
        // The first focusable object takes the focus when none has it yet.
        if (!focus_) MoveFocus(true);
        return kCreateCode;
    case kMouseEvent:
        break;
    case kKeyboardEvent:
        return RouteKey(event);
    case kWheelEvent:
        return RouteWheel(event);
    default:
        // Every other event type goes to the focused object, or is left unused.
        if (focus_) return focus_->HandleEvent(event);
        return 0;
    }

    // A press: some button changed and a button is now down.
    const bool pressed = (event.rawCode & (kLeftChanged | kRightChanged | kMiddleChanged)) && event.ButtonDown();
    // A press outside the client area, with no drag of an object under way, works the frame:
    // system button, minimize, maximize, title bar for a move, anything else for a size.
    if (!mouseCapture_ && pressed && !ClientArea().Contains(event.position)) {
        const Point at = event.position;
        if (SystemButton().Contains(at)) {
            OpenSystemMenu();
        } else if (MinimizeButton().Contains(at)) {
            // The minimize button toggles between minimized and the last state before it.
            minimized_ ? Restore() : Minimize();
        } else if (MaximizeButton().Contains(at)) {
            (maximized_ || minimized_) ? Restore() : Maximize();
        } else if (TitleBar().Contains(at)) {
            if (!HasFlag(kNoMove) && manager_) manager_->BeginDrag(this, WindowManager::DragKind::Move, at, false);
        } else if (!HasFlag(kNoSize) && !minimized_ && manager_) {
            manager_->BeginDrag(this, WindowManager::DragKind::Size, at, false);
        }
        return kMouseEvent;
    }
    return RouteMouse(event);
}

int Window::RouteMouse(Event& event)
{
    // A minimized window shows no objects, so the mouse goes to none.
    if (minimized_) return 0;
    WindowObject* target = mouseCapture_ ? mouseCapture_ : ObjectAt(event.position);
    const bool pressed = (event.rawCode & (kLeftChanged | kRightChanged | kMiddleChanged)) && event.ButtonDown();
    if (pressed && target) {
        // A press captures the object, so later moves and the release reach it even off its
        // region.
        mouseCapture_ = target;
        if (target->Focusable() && target != focus_) SetFocus(target);
    }
    // The capture is cleared only after the target is chosen, so the release itself still goes to
    // the captured object.
    if (!event.ButtonDown()) mouseCapture_ = nullptr;
    return target ? target->HandleEvent(event) : 0;
}

int Window::RouteWheel(Event& event)
{
    if (minimized_ || !ClientArea().Contains(event.position)) return 0;
    WindowObject* target = ObjectAt(event.position);
    return target ? target->HandleEvent(event) : 0;
}

int Window::RouteKey(Event& event)
{
    if (event.IsKey(keys::kTab) || event.IsKey(keys::kShiftTab)) {
        MoveFocus(event.rawCode == keys::kTab);
        return kKeyboardEvent;
    }
    if (const char letter = keys::AltLetter(event)) {
        for (auto& object : objects_) {
            // The hotkey is lowered before the comparison; the first object in adding order that
            // matches wins.
            if (std::tolower(static_cast<unsigned char>(object->Hotkey())) == letter) {
                if (object->Focusable()) SetFocus(object.get());
                // An object that cannot take the focus, such as a prompt, still gets the event and
                // can pass the focus on.
                return object->HandleEvent(event);
            }
        }
        return 0;
    }
    return focus_ ? focus_->HandleEvent(event) : 0;
}

WindowObject* Window::ObjectAt(Point point) const
{
    // Later objects lie on top, so the search runs from the last added.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if ((*it)->Region().Contains(point)) return it->get();
    }
    return nullptr;
}

void Window::SetFocus(WindowObject* object)
{
    if (object == focus_) return;
    WindowObject* old = focus_;
    focus_ = object;
    // The old object is told it lost the focus before the new one is told it gained it.
    if (old) old->FocusChanged(false);
    if (focus_) focus_->FocusChanged(true);
}

void Window::CommitFocus()
{
    if (focus_) focus_->Commit();
}

void Window::MoveFocus(bool forward)
{
    if (objects_.empty()) return;
    const int count = static_cast<int>(objects_.size());
    int index = -1;
    for (int i = 0; i < count; ++i) {
        // With no focus the index stays -1, so a forward search starts at the first object.
        if (objects_[i].get() == focus_) index = i;
    }
    for (int step = 1; step <= count; ++step) {
        // Wraps both ways: 5 objects, index 0, backward step 1 gives ((-1 % 5) + 5) % 5 = 4.
        const int candidate = ((index + (forward ? step : -step)) % count + count) % count;
        // At most one full round; when nothing is focusable the focus is left as it was.
        if (objects_[candidate]->Focusable()) {
            SetFocus(objects_[candidate].get());
            return;
        }
    }
}

void Window::OpenSystemMenu()
{
    if (!manager_) return;
    const Rect button = SystemButton();
    auto menu = std::make_unique<PopupMenu>(systemMenu_, this);
    // The menu opens just below the system button.
    menu->PlaceAt(button.left, button.bottom + 1);
    manager_->Add(std::move(menu));
}

// --- Painting --------------------------------------------------------------------------------------

bool Window::IsCurrent() const
{
    return manager_ && manager_->Current() == this;
}

Painter Window::MakePainter(const Rect& clip)
{
    if (!manager_) {
        // Drawing into this shared one-pixel screen with an empty clip changes nothing visible.
        static Screen nowhere(1, 1);
        return Painter(nowhere, Rect{});
    }
    // The clip is kept inside the frame, and the window's id limits drawing to the pixels this
    // window owns.
    return Painter(manager_->Display(), clip.Intersect(frame_), id_);
}

void Window::Paint(const Rect& area, int objectCode)
{
    Painter painter = MakePainter(area);
    PaintFrame(painter);
    // A minimized window paints only its frame and title bar.
    if (minimized_) return;
    PaintClient(painter);
    for (auto& object : objects_) {
        // Each object is sent a redisplay, of the type the caller chose, holding just the part of
        // the area that overlaps it.
        const Rect part = object->Region().Intersect(area);
        if (part.Empty()) continue;
        Event redisplay = Event::OfType(objectCode);
        redisplay.region = part;
        object->HandleEvent(redisplay);
    }
}

void Window::Repaint(const Rect& area)
{
    // An unattached window paints nothing.
    if (manager_) Paint(area.Intersect(frame_), kRedisplayCode);
}

void Window::PaintClient(Painter& painter)
{
    painter.FillRect(ClientArea(), look::kFace);
}

namespace {

void PaintTitleButton(Painter& painter, const Rect& r, int glyph)
{
    if (r.Empty()) return;
    painter.FillRect(r, look::kFace);
    look::Bevel(painter, r, true);
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    if (glyph == 0) {  // system button: a bar
        painter.FillRect({cx - 3, cy - 1, cx + 3, cy}, look::kText);
    } else {  // minimize (down) or maximize (up) triangle
        for (int i = 0; i < 4; ++i) {
            // A positive glyph (maximize) has its narrowest row on top and points up; a negative
            // one (minimize) points down.
            const int y = glyph > 0 ? cy - 2 + i : cy + 1 - i;
            painter.HorizontalLine(cx - i, cx + i, y, look::kText);
        }
    }
}

}  // namespace

void Window::PaintFrame(Painter& painter)
{
    if (border_) {
        // The four border strips are filled, then a raised bevel on the outer edge and a sunken
        // one on the inner edge.
        painter.FillRect({frame_.left, frame_.top, frame_.right, frame_.top + look::kBorderWidth - 1}, look::kFace);
        painter.FillRect({frame_.left, frame_.bottom - look::kBorderWidth + 1, frame_.right, frame_.bottom}, look::kFace);
        painter.FillRect({frame_.left, frame_.top, frame_.left + look::kBorderWidth - 1, frame_.bottom}, look::kFace);
        painter.FillRect({frame_.right - look::kBorderWidth + 1, frame_.top, frame_.right, frame_.bottom}, look::kFace);
        look::Bevel(painter, frame_, true);
        look::Bevel(painter, frame_.Inset(look::kBorderWidth - 1), false);
    }
    const Rect title = TitleBar();
    if (title.Empty()) return;
    // A modal window always shows the active title colour.
    painter.FillRect(title, IsCurrent() || HasFlag(kModal) ? look::kActiveTitle : look::kInactiveTitle);
    const Rect sys = SystemButton();
    const Rect min = MinimizeButton();
    const Rect max = MaximizeButton();
    const int textLeft = sys.Empty() ? title.left : sys.right + 1;
    // The title text lies between the system button and the leftmost of the right-hand buttons.
    const int textRight = !min.Empty() ? min.left - 1 : !max.Empty() ? max.left - 1 : title.right;
    const int width = Painter::TextWidth(title_);
    // Centred in that space, or left-aligned when the title is wider than it.
    const int x = textLeft + std::max(0, (textRight - textLeft + 1 - width) / 2);
    Painter text = painter;
    // A copy of the painter with a narrower clip keeps a long title off the buttons, while the
    // original clip still serves the buttons below.
    text.SetClip(painter.Clip().Intersect({textLeft, title.top, textRight, title.bottom}));
    text.Text(x, title.top + 1, title_, look::kTitleText);
    PaintTitleButton(painter, sys, 0);
    PaintTitleButton(painter, min, -1);
    PaintTitleButton(painter, max, 1);
}

}  // namespace kit
