/*
 * Runs the driven body on a thread of its own against a headless back end in driven mode. Each
 * call from the test blocks, under the deadline, until the body waits for input again, ends, or
 * its thread is joined. The input helpers build events and pass them to Send. The window helpers
 * find buttons, menus, items and list rows among the current desktop's windows and click their
 * middles. Doing records the outermost user action so that a wait that times out can name it, and
 * Stop abandons the back end so that a body still waiting can unwind before its thread is joined.
 */
#include "tests/support/DrivenSession.h"

#include <cstdio>
#include <stdexcept>

#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/Keys.h"
#include "kit/Menu.h"
#include "kit/WindowManager.h"

DrivenSession::DrivenSession(Body body)
{
    Start(std::move(body));
}

void DrivenSession::Start(Body body)
{
    // Set before the thread exists, so the body never runs outside driven mode.
    backend_.SetDriven(true);
    thread_ = std::thread([this, body = std::move(body)] {
        try {
            // result_ keeps -1 if the body unwinds; MarkFinished runs on both paths, so Finished()
            // and the idle waits see the end either way.
            result_ = body(backend_);
        } catch (const kit::HeadlessStop&) {
            unwound_ = true;
        }
        backend_.MarkFinished();
    });
    // Start returns only once the body first waits for input or has ended, so the test may inspect
    // state right after construction.
    Await([] { return std::string("start and ask for its first input"); }, [this] { backend_.WaitUntilIdle(); });
}

DrivenSession::~DrivenSession()
{
    Stop();
}

void DrivenSession::Stop()
{
    // Abandon comes before the join; a body blocked waiting for input would otherwise keep join
    // from returning, and the join itself still runs under the deadline.
    backend_.Abandon();
    if (thread_.joinable()) {
        Await([] { return std::string("unwind and return once the test let it go"); }, [this] { thread_.join(); });
    }
}

namespace {

std::string Described(const kit::Event& event)
{
    // snprintf truncates to 79 characters plus the terminator, so a long description is cut rather
    // than overflowing.
    char text[80];
    if (event.type == kit::kKeyboardEvent) {
        std::snprintf(text, sizeof text, "the key 0x%04X", event.rawCode);
    } else if (event.type == kit::kMouseEvent) {
        std::snprintf(text, sizeof text, "the mouse event 0x%04X at %d,%d", event.rawCode, event.position.x,
                      event.position.y);
    } else {
        std::snprintf(text, sizeof text, "an event of type %d", event.type);
    }
    return text;
}

}  // namespace

void DrivenSession::Await(const std::function<std::string()>& awaited, const std::function<void()>& wait)
{
    deadline_.Guard(awaited, wait);
}

DrivenSession::Doing::Doing(DrivenSession& session, std::string what)
    : session_(session), outermost_(session.doing_.empty())
{
    if (outermost_) session_.doing_ = std::move(what);
}

DrivenSession::Doing::~Doing()
{
    if (outermost_) session_.doing_.clear();
}

void DrivenSession::Send(const kit::Event& event)
{
    // Both lambdas capture by reference, which holds because Await returns before Send does.
    Await([&] { return "take " + Described(event) + (doing_.empty() ? "" : " while " + doing_); },
          [&] { backend_.Feed(event); });
}

void DrivenSession::Key(std::uint16_t rawCode, std::uint8_t modifiers)
{
    Send(kit::Event::Key(rawCode, modifiers));
}

void DrivenSession::Type(std::string_view text)
{
    const Doing doing(*this, "typing \"" + std::string(text) + "\"");
    for (const char c : text) Send(kit::keys::Typed(c));
}

void DrivenSession::AltKey(char letter)
{
    Send(kit::keys::AltKey(letter));
}

std::uint16_t DrivenSession::MouseCode(std::uint16_t changed) const
{
    // Held buttons plus the changed bits. With a button value of 1, Press sets buttons_ to 1 and
    // sends 1|0x10 = 0x11, while Release clears it and sends 0|0x10 = 0x10, the same pair
    // HeadlessDesktop::QueueClick queues.
    return static_cast<std::uint16_t>(buttons_ | changed);
}

void DrivenSession::MoveMouse(int x, int y)
{
    Send(kit::Event::Mouse(x, y, MouseCode(0)));
}

void DrivenSession::Press(int x, int y, std::uint16_t button)
{
    buttons_ |= button;
    Send(kit::Event::Mouse(x, y, MouseCode(static_cast<std::uint16_t>(button << 4))));
}

void DrivenSession::Release(int x, int y, std::uint16_t button)
{
    buttons_ &= static_cast<std::uint16_t>(~button);
    Send(kit::Event::Mouse(x, y, MouseCode(static_cast<std::uint16_t>(button << 4))));
}

void DrivenSession::Click(int x, int y, std::uint16_t button)
{
    Press(x, y, button);
    Release(x, y, button);
}

void DrivenSession::Wheel(int x, int y, int notches)
{
    Send(kit::Event::Wheel(x, y, notches));
}

void DrivenSession::CloseHostWindow()
{
    Send(kit::Event::OfType(kit::kHostCloseEvent));
}

void DrivenSession::QuitByDesktopWindow()
{
    const Doing doing(*this, "closing the desktop window and answering NO");
    CloseHostWindow();
    // The close may already have ended the code; only a still-running body gets the NO click,
    // since otherwise ClickButton would find no button and throw.
    if (!Finished()) ClickButton("NO");
}

namespace {

kit::Point Middle(const kit::Rect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

template <class T>
T* FindObject(const kit::Window& window, const std::function<bool(const T&)>& wanted)
{
    for (const auto& object : window.Objects()) {
        // dynamic_cast skips objects of other kinds; the first match in the window's object order
        // wins.
        auto* typed = dynamic_cast<T*>(object.get());
        if (typed && wanted(*typed)) return typed;
    }
    return nullptr;
}

}  // namespace

void DrivenSession::ClickOn(const kit::WindowObject& object)
{
    const kit::Point at = Middle(object.Region());
    Click(at.x, at.y);
}

void DrivenSession::ClickButton(const std::string& label)
{
    const Doing doing(*this, "clicking the button \"" + label + "\"");
    // Windows() waits until the code is idle and lists front first, so the frontmost window with
    // such a button is the one clicked.
    for (kit::Window* window : Windows()) {
        if (auto* button = FindObject<kit::Button>(*window, [&](const kit::Button& b) { return b.Text() == label; })) {
            ClickOn(*button);
            return;
        }
    }
    throw std::logic_error("no window shows a button \"" + label + "\"");
}

kit::Point DrivenSession::WhereMenuIs(const std::string& menu)
{
    for (kit::Window* window : Windows()) {
        // Menu bars are found among the windows by type; the first bar with a matching menu text
        // gives the point.
        auto* bar = dynamic_cast<kit::MenuBar*>(window);
        if (!bar) continue;
        for (int index = 0; index < bar->MenuCount(); ++index) {
            if (bar->MenuText(index) == menu) return Middle(bar->MenuRegion(index));
        }
    }
    throw std::logic_error("the menu bar has no menu \"" + menu + "\"");
}

kit::Point DrivenSession::WhereItemIs(const std::string& item)
{
    // Only the front window is checked, so the pop-up must be frontmost; Front() waits for idle,
    // so a menu opened by the previous click is already shown.
    auto* menu = dynamic_cast<kit::PopupMenu*>(Front());
    if (!menu) throw std::logic_error("no menu is open to choose \"" + item + "\" from");
    for (kit::MenuItem* entry : menu->Items()) {
        if (entry->Text() == item) return Middle(entry->Region());
    }
    throw std::logic_error("the open menu has no item \"" + item + "\"");
}

void DrivenSession::ChooseMenu(const std::string& menu, const std::string& item)
{
    const Doing doing(*this, "choosing \"" + item + "\" from the menu \"" + menu + "\"");
    const kit::Point at = WhereMenuIs(menu);
    Click(at.x, at.y);
    ChooseItem(item);
}

void DrivenSession::DragWindow(const kit::Window& window, int dx, int dy)
{
    const Doing doing(*this, "dragging the window \"" + window.Title() + "\"");
    const kit::Point at = Middle(window.TitleBar());
    Press(at.x, at.y);
    // A single move between press and release carries the whole drag.
    MoveMouse(at.x + dx, at.y + dy);
    Release(at.x + dx, at.y + dy);
}

void DrivenSession::ChooseWindowMenu(kit::Window& window, const std::string& item)
{
    const Doing doing(*this, "choosing \"" + item + "\" from the menu of the window \"" + window.Title() + "\"");
    const kit::Point at = Middle(window.SystemButton());
    Click(at.x, at.y);
    ChooseItem(item);
}

void DrivenSession::ChooseItem(const std::string& item)
{
    const Doing doing(*this, "choosing \"" + item + "\" from the open menu");
    const kit::Point at = WhereItemIs(item);
    Click(at.x, at.y);
}

void DrivenSession::ClickEntry(const kit::ListWindow& list, const std::string& text)
{
    const Doing doing(*this, "clicking the list entry \"" + text + "\"");
    for (int index = 0; index < list.Count(); ++index) {
        if (list.Item(index)->Text() != text) continue;
        const kit::Rect row = list.Row(index);
        // An empty row means the entry is not visible; throwing avoids clicking some other point
        // on the screen.
        if (row.Empty()) throw std::logic_error("the entry \"" + text + "\" is scrolled out of view");
        const kit::Point at = Middle(row);
        Click(at.x, at.y);
        return;
    }
    throw std::logic_error("the list has no entry \"" + text + "\"");
}

std::vector<kit::Window*> DrivenSession::Windows()
{
    // Screen() waits for idle and throws when no screen is open, so the windows are read only
    // while the body is paused.
    Screen();  // waits until the driven code is idle
    kit::Desktop* desktop = kit::CurrentDesktop();
    return desktop ? desktop->windows.Windows() : std::vector<kit::Window*>{};
}

kit::Window* DrivenSession::WindowTitled(const std::string& title)
{
    for (kit::Window* window : Windows()) {
        if (window->Title() == title) return window;
    }
    return nullptr;
}

kit::Window* DrivenSession::Front()
{
    const std::vector<kit::Window*> windows = Windows();
    return windows.empty() ? nullptr : windows.front();
}

const kit::Screen& DrivenSession::Screen()
{
    Await([] { return std::string("settle before the test looks at it"); }, [this] { backend_.WaitUntilIdle(); });
    const kit::Screen* screen = backend_.Display();
    if (!screen) throw std::logic_error("the driven code has no screen open");
    return *screen;
}

int DrivenSession::Finish()
{
    Await([] { return std::string("settle before it ends"); }, [this] { backend_.WaitUntilIdle(); });
    // Joining a body that still waits for input would only run into the deadline, so this reports
    // it as a test error instead.
    if (!backend_.Finished()) throw std::logic_error("the driven code is still waiting for input");
    if (thread_.joinable()) Await([] { return std::string("return once it ended"); }, [this] { thread_.join(); });
    return result_;
}

int WithDesktop(kit::HeadlessBackend& backend, const std::function<int()>& body)
{
    kit::Screen screen;
    backend.Open(screen);
    kit::EventManager events(backend);
    kit::WindowManager windows(screen, events);
    kit::Desktop desktop{screen, events, windows};
    kit::SetCurrentDesktop(&desktop);
    // Reset is declared after desktop, so it is destroyed first: the current desktop is cleared
    // and the back end closed before desktop, windows and events go away, even when body throws.
    struct Reset {
        kit::HeadlessBackend& backend;
        ~Reset()
        {
            kit::SetCurrentDesktop(nullptr);
            backend.Close();
        }
    } reset{backend};
    return body();
}
