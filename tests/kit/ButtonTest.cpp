/*
 * Tests Button on a ControlDesk window holding a string field and two buttons, both running
 * Record. It covers which mouse sequences count as a click, what hotkeys run, what Space and Enter
 * do, and where a prompt's hotkey moves the focus. Record counts its calls in the global calls,
 * which SetUp clears before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/Button.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "tests/kit/ControlDesk.h"

namespace kit {
namespace {

// What the button functions saw.
struct Calls {
    int count = 0;
    WindowObject* item = nullptr;
};
// A global, because Record is a plain function with nowhere else to note what it saw.
Calls calls;

int Record(WindowObject* item, Event&, int)
{
    ++calls.count;
    calls.item = item;
    return 0;
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override { calls = {}; }

    ControlDesk desk;
    std::string name = "abc";
    // Its text starts as "abc", so typed letters show up appended, as in HotkeysRunTheRightButton.
    StringField* field = desk.Add(std::make_unique<StringField>(2, 1, 10, &name, 20, kFieldBorder));
    // The letter after "~" is the hotkey: Alt+o runs this button, and Alt+c runs the next one.
    Button* ok = desk.Add(std::make_unique<Button>(2, 4, 8, "~OK", Record));
    Button* cancel = desk.Add(std::make_unique<Button>(12, 4, 8, "~Cancel", Record, false));
};

// Each row presses (kLeftChanged set), sends one event that still holds the button at the release
// point, then releases there. The function runs only for the row whose press and release are both
// inside the button.
TEST_F(ButtonTest, AClickRunsTheFunctionOnlyWhenPressAndReleaseAreBothOnTheButton)
{
    const Rect r = ok->Region();
    const Point inside{r.left + 4, r.top + 4};
    const Point outside{r.right + 20, r.top + 4};
    struct Row {
        Point press, release;
        int calls;
    };
    const Row rows[] = {
        {inside, inside, 1},    // a plain click
        {inside, outside, 0},   // pressed, then moved off and let go: cancelled
        {outside, inside, 0},   // pressed elsewhere, let go on the button
    };
    for (const Row& row : rows) {
        calls = {};
        desk.Queue(Event::Mouse(row.press.x, row.press.y, kLeftButton | kLeftChanged));
        desk.Queue(Event::Mouse(row.release.x, row.release.y, kLeftButton));
        desk.Queue(Event::Mouse(row.release.x, row.release.y, kLeftChanged));
        desk.Run();
        EXPECT_EQ(calls.count, row.calls) << row.press.x << " -> " << row.release.x;
    }
    // QueueClickOn clicks the middle of the region, and Record receives the button itself as its
    // item.
    desk.QueueClickOn(*ok);
    desk.Run();
    EXPECT_EQ(calls.item, ok);
}

// The second event has neither the button nor the changed flag, so the press ends there and
// nothing runs.
TEST_F(ButtonTest, AMoveWithoutAReleaseEndsAPressWithoutRunningTheFunction)
{
    const Rect r = ok->Region();
    desk.Queue(Event::Mouse(r.left + 4, r.top + 4, kLeftButton | kLeftChanged));
    desk.Queue(Event::Mouse(r.left + 4, r.top + 4, 0));  // the release was lost elsewhere
    desk.Run();
    EXPECT_EQ(calls.count, 0);
}

// Alt+c runs Cancel and also gives it the focus. With a button focused, a plain "o" runs OK. Once
// the field has the focus again, "o" becomes text and no button runs.
TEST_F(ButtonTest, HotkeysRunTheRightButton)
{
    desk.window->SetFocus(field);
    desk.QueueAlt('c');  // Alt works wherever the focus is
    desk.Run();
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.item, cancel);
    EXPECT_EQ(desk.window->Focus(), cancel);

    desk.QueueText("o");  // a button has the focus: the letter alone works like Alt
    desk.Run();
    EXPECT_EQ(calls.count, 2);
    EXPECT_EQ(calls.item, ok);

    desk.window->SetFocus(field);
    desk.QueueText("o");  // a field takes its letters
    desk.Run();
    EXPECT_EQ(calls.count, 2);
    EXPECT_EQ(name, "abco");
}

// Space, Enter and keypad Enter each run the focused button once, which makes three calls.
TEST_F(ButtonTest, SpaceAndEnterRunTheFocusedButton)
{
    desk.window->SetFocus(ok);
    desk.QueueText(" ");
    desk.QueueKey(keys::kEnter);
    desk.QueueKey(keys::kKeypadEnter);
    desk.Run();
    EXPECT_EQ(calls.count, 3);
}

// Alt+s belongs to the prompt, which cannot take the focus itself and passes it to the field added
// after it. The typed "x" then lands in that field, and no button runs.
TEST_F(ButtonTest, APromptHotkeyMovesTheFocusToTheControlAfterIt)
{
    std::string second;
    desk.Add(std::make_unique<Prompt>(2, 6, "~Second:"));
    auto* after = desk.Add(std::make_unique<StringField>(12, 6, 10, &second, 20, kFieldBorder));
    desk.window->SetFocus(ok);
    desk.QueueAlt('s');
    desk.QueueText("x");
    desk.Run();
    EXPECT_EQ(desk.window->Focus(), after);
    EXPECT_EQ(second, "x");
    EXPECT_EQ(calls.count, 0);
}

}  // namespace
}  // namespace kit
