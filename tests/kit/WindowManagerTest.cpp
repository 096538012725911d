/*
 * Tests the window manager on a headless screen with no program around it. The tests cover
 * stacking order when windows are added, keeping windows on the screen, close and temporary-close
 * events, modal windows, painting clipped by windows in front, host-close and device events,
 * dragging the title and the border, and the notification codes a window object receives. Each
 * test builds its own Desk, so no window, event or pixel carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/HeadlessBackend.h"
#include "kit/Keys.h"
#include "kit/Menu.h"
#include "kit/Look.h"
#include "kit/Palette.h"
#include "kit/WindowManager.h"

namespace kit {
namespace {

// A window system on a headless screen, without a program around it.
struct Desk {
    // Members are built in declaration order, so the backend must be declared before events, and
    // screen and events before windows, because the later members are built from references to the
    // earlier ones.
    HeadlessBackend backend;
    Screen screen;
    EventManager events{backend};
    WindowManager windows{screen, events};
};

// Window that bumps a counter owned by the caller when it is deleted, so a test can tell whether
// the manager deleted a closed window or only unlinked it.
struct CountingWindow : Window {
    using Window::Window;
    // When this is null the destructor counts nothing; tests point it at a local int that outlives
    // the window.
    int* destroyed = nullptr;
    ~CountingWindow() override
    {
        if (destroyed) ++*destroyed;
    }
};

TEST(WindowManager, AddingBringsAnExistingWindowToTheFront)
{
    Desk desk;
    // Add with a unique_ptr returns the raw pointer, and the window added last becomes the front
    // one.
    auto* a = desk.windows.Add(std::make_unique<Window>(1, 1, 10, 5));
    auto* b = desk.windows.Add(std::make_unique<Window>(3, 3, 10, 5));
    EXPECT_EQ(desk.windows.Front(), b);
    // Adding a window the manager already holds, by pointer, raises it instead of inserting it
    // twice, so the count stays at 2.
    desk.windows.Add(a);
    EXPECT_EQ(desk.windows.Front(), a);
    EXPECT_EQ(desk.windows.Windows().size(), 2u);
}

TEST(WindowManager, AWindowPastTheScreenEdgeMovesBackOntoIt)
{
    Desk desk;
    // The frame starts only 35 pixels above the bottom row but is taller than that, so the manager
    // lifts it until its bottom rests on row 479; the height of 42 shows it is moved whole rather
    // than cut.
    auto* window = desk.windows.Add(std::make_unique<Window>(0, 479 - 35, 14, 3));
    EXPECT_EQ(window->Frame().bottom, 479);
    EXPECT_EQ(window->Frame().left, 0);
    EXPECT_EQ(window->Frame().Height(), 42);
}

TEST(WindowManager, CloseEventDestroysTheFrontWindowUnlessItSaysOtherwise)
{
    Desk desk;
    int destroyed = 0;
    // With kNoDestroy, closing unlinks the window but leaves its deletion to this unique_ptr,
    // which frees it at the end of the test, after the counter has been checked.
    auto kept = std::make_unique<CountingWindow>(2, 2, 10, 5, kNoDestroy);
    kept->destroyed = &destroyed;
    desk.windows.Add(kept.get());
    Event close = Event::OfType(kCloseEvent);
    // A close event acts on the front window, which here is the only one.
    desk.windows.Dispatch(close);
    EXPECT_FALSE(desk.windows.Holds(kept.get()));
    EXPECT_EQ(destroyed, 0);

    // Without the flag, the manager owns the window and deletes it.
    auto* gone = desk.windows.Add(std::make_unique<CountingWindow>(2, 2, 10, 5));
    gone->destroyed = &destroyed;
    desk.windows.Dispatch(close);
    // An event type nothing handles; it only gives the manager a turn in which to delete the
    // closed window.
    Event nothing = Event::OfType(12345);
    desk.windows.Dispatch(nothing);  // closed windows are destroyed on the next event
    EXPECT_EQ(destroyed, 1);
}

TEST(WindowManager, CloseTemporaryClosesOnlyTheTopmostTemporaryWindow)
{
    Desk desk;
    auto* plain = desk.windows.Add(std::make_unique<Window>(2, 2, 20, 10));
    // The popup menu over the plain window is a temporary window.
    auto* menu = desk.windows.Add(std::make_unique<PopupMenu>(StandardWindowMenu(), plain));
    Event closeTemporary = Event::OfType(kCloseTemporaryEvent);
    // A handled temporary close is answered with its own event type.
    EXPECT_EQ(desk.windows.Dispatch(closeTemporary), kCloseTemporaryEvent);
    EXPECT_FALSE(desk.windows.Holds(menu));
    EXPECT_TRUE(desk.windows.Holds(plain));
    // With no temporary window left, a second temporary close leaves the plain window in place.
    desk.windows.Dispatch(closeTemporary);
    EXPECT_TRUE(desk.windows.Holds(plain));
}

TEST(WindowManager, AddingAWindowClosesTemporaryWindowsInFront)
{
    Desk desk;
    auto* plain = desk.windows.Add(std::make_unique<Window>(2, 2, 20, 10));
    auto* menu = desk.windows.Add(std::make_unique<PopupMenu>(StandardWindowMenu(), plain));
    // Adding a window first closes the temporary menu that is in front.
    desk.windows.Add(std::make_unique<Window>(5, 5, 10, 5));
    EXPECT_FALSE(desk.windows.Holds(menu));
}

TEST(WindowManager, ExitEventIsAnsweredWithTheExitCode)
{
    Desk desk;
    Event exit = Event::OfType(kExitEvent);
    // An exit event is answered with kExitCode rather than with its type.
    EXPECT_EQ(desk.windows.Dispatch(exit), kExitCode);
}

TEST(WindowManager, AModalWindowKeepsClicksFromTheOthers)
{
    Desk desk;
    auto* behind = desk.windows.Add(std::make_unique<Window>(0, 5, 30, 10));
    auto* dialog = desk.windows.Add(std::make_unique<Window>(40, 5, 20, 10, kModal));
    // A left press away from the dialog must not raise the window behind it while the dialog is
    // modal.
    Event press = Event::Mouse(20, 100, kLeftButton | kLeftChanged);
    desk.windows.Dispatch(press);
    EXPECT_EQ(desk.windows.Front(), dialog);
    (void)behind;
}

TEST(WindowManager, WindowsInFrontAreNotPaintedOver)
{
    Desk desk;
    auto* back = desk.windows.Add(std::make_unique<Window>(0, 5, 30, 10));
    desk.windows.Add(std::make_unique<Window>(10, 8, 10, 3));
    // This pixel lies inside the front window; it is read before the back window paints.
    const std::uint8_t frontPixel = desk.screen.Get(100, 120);
    Painter painter = back->MakePainter(back->Frame());
    // The painter is clipped to the back window's visible part, so the pixel covered by the front
    // window must keep its value while the uncovered pixel (5, 80) turns yellow.
    painter.FillRect(back->Frame(), Yellow);
    EXPECT_EQ(desk.screen.Get(100, 120), frontPixel);
    EXPECT_EQ(desk.screen.Get(5, 80), Yellow);
}

TEST(WindowManager, HostCloseRunsItsHandlerOrPostsTheExitEvent)
{
    Desk desk;
    Event hostClose = Event::OfType(kHostCloseEvent);
    // With no handler set, a host close posts exactly one exit event to the queue.
    desk.windows.Dispatch(hostClose);
    ASSERT_EQ(desk.events.Pending(), 1u);
    EXPECT_EQ(desk.events.Get().type, kExitEvent);
    int calls = 0;
    // Once a handler is set, it runs in place of posting the exit event.
    desk.windows.SetHostCloseHandler([&] { ++calls; });
    desk.windows.Dispatch(hostClose);
    EXPECT_EQ(calls, 1);
}

// Dragging the title bar moves a window; dragging its border sizes it. Both show an outline
// while the button is held and change the window when it is let go.
TEST(WindowManager, DraggingTheTitleMovesAndTheBorderSizes)
{
    Desk desk;
    auto* window = desk.windows.Add(std::make_unique<Window>(5, 5, 20, 10));
    window->AddBorder();
    window->SetTitle("Board");
    // The screen is captured before any drag, for the final check that something changed.
    const Rect start = window->Frame();
    const std::string before = desk.screen.ToHex(desk.screen.Bounds());
    // Each drag is a press that sets the button and its change bit, a move with the button held,
    // and a release that carries only the change bit.
    const auto drag = [&](Point from, Point to) {
        Event press = Event::Mouse(from.x, from.y, kLeftButton | kLeftChanged);
        Event move = Event::Mouse(to.x, to.y, kLeftButton);
        Event release = Event::Mouse(to.x, to.y, kLeftChanged);
        const Rect held = window->Frame();
        desk.windows.Dispatch(press);
        desk.windows.Dispatch(move);
        EXPECT_EQ(window->Frame(), held) << "only an outline moves while the button is held";
        desk.windows.Dispatch(release);
    };
    // The press is 60 and 8 pixels inside the frame, on the title bar; moving 100 right and 40
    // down shifts the whole frame by (100, 40).
    drag({start.left + 60, start.top + 8}, {start.left + 160, start.top + 48});
    EXPECT_EQ(window->Frame(), start.Offset(100, 40));

    const Rect moved = window->Frame();
    // The press is on the bottom-right corner pixel, which is on the border; the release is 50
    // right and 30 down, so right and bottom grow by 50 and 30 while left and top stay.
    drag({moved.right - 1, moved.bottom - 1}, {moved.right + 49, moved.bottom + 29});
    EXPECT_EQ(window->Frame(), (Rect{moved.left, moved.top, moved.right + 50, moved.bottom + 30}));

    EXPECT_NE(desk.screen.ToHex(desk.screen.Bounds()), before);
    EXPECT_EQ(desk.screen.Get(start.left + 2, start.top + 20), look::kDesktop) << "the old place shows the desktop";
}

// An object that fills its window's client area and notes the notifications it gets.
struct RecordingObject : WindowObject {
    // The region starts at zero size; SetFillsClient has the window give it the client area when
    // the object is added.
    RecordingObject() : WindowObject(0, 0, 0, 0) { SetFillsClient(true); }
    std::vector<int> codes;
    int HandleEvent(Event& event) override
    {
        // Each event type is recorded before DefaultEvent, so the object's normal handling still
        // runs.
        codes.push_back(event.type);
        return DefaultEvent(event);
    }
    bool Got(int code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
};

TEST(WindowManager, AWindowObjectHearsOfEveryChangeToItsWindow)
{
    Desk desk;
    auto* window = desk.windows.Add([] {
        auto made = std::make_unique<Window>(2, 2, 30, 12);
        made->AddBorder();
        made->SetTitle("View");
        return made;
    }());
    auto* object = window->Add(std::make_unique<RecordingObject>());
    EXPECT_EQ(object->Region(), window->ClientArea()) << "it fills the client area";

    // Clears the record, runs the change and returns the object, so the caller sees only what
    // arrived during that one change.
    const auto after = [&](auto change) {
        object->codes.clear();
        change();
        return object;
    };
    // A new window in front makes this window no longer current.
    EXPECT_TRUE(after([&] { desk.windows.Add(std::make_unique<Window>(10, 10, 10, 5)); })->Got(kNonCurrentCode));
    // Closing the window in front makes this one current again and reports the part it uncovered
    // as a region change.
    EXPECT_TRUE(after([&] { desk.windows.Close(desk.windows.Front()); })->Got(kRegionCode))
        << "the closed window uncovered part of it";
    EXPECT_TRUE(object->Got(kCurrentCode));
    // A move brings a move code and a redisplay, and the object's region follows the client area.
    EXPECT_TRUE(after([&] { window->MoveTo(40, 30); })->Got(kMoveCode));
    EXPECT_TRUE(object->Got(kRedisplayCode));
    EXPECT_EQ(object->Region(), window->ClientArea());
    // Inset(4) shrinks the frame, which must bring a size code.
    EXPECT_TRUE(after([&] { window->SetFrame(window->Frame().Inset(4)); })->Got(kSizeCode));
    EXPECT_EQ(object->Region(), window->ClientArea()) << "it follows the size";
}

TEST(WindowManager, DeviceCommandsSetThePointerShape)
{
    Desk desk;
    // The second argument carries the pointer shape, which the manager hands to the backend.
    Event hourglass = Event::OfType(kDeviceEvent, kPointerHourglass);
    desk.windows.Dispatch(hourglass);
    EXPECT_EQ(desk.backend.Pointer(), kPointerHourglass);
    Event arrow = Event::OfType(kDeviceEvent, kPointerArrow);
    desk.windows.Dispatch(arrow);
    EXPECT_EQ(desk.backend.Pointer(), kPointerArrow);
}

}  // namespace
}  // namespace kit
