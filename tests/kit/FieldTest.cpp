#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Button.h"
#include "kit/ErrorSystem.h"
#include "kit/IntegerField.h"
#include "kit/Palette.h"
#include "kit/StringField.h"
#include "kit/TextField.h"
#include "tests/kit/ControlDesk.h"

namespace kit {
namespace {

// --- String fields ---------------------------------------------------------------------------

// A window with the field under test, focused, and a second field to move the focus to.
struct FieldDesk : ControlDesk {
    std::string text;
    std::string otherText;
    StringField* field;
    StringField* other;

    FieldDesk(std::string start, std::size_t maxLength, unsigned flags = kFieldBorder) : text(std::move(start))
    {
        field = Add(std::make_unique<StringField>(2, 1, 20, &text, maxLength, flags));
        other = Add(std::make_unique<StringField>(2, 3, 20, &otherText, 20, kFieldBorder));
        if (field->Focusable()) window->SetFocus(field);
    }
};

TEST(StringField, EditingKeysChangeTheCallersTextInPlace)
{
    struct Row {
        const char* start;
        std::size_t maxLength;
        const char* script;  // keys as ControlDesk::QueueText reads them
        const char* text;
        std::size_t cursor;
    };
    const Row rows[] = {
        {"abc", 10, "{x", "xabc", 1},     // Home, then type at the start
        {"abc", 10, "<<#", "bc", 0},      // Backspace erases before the cursor
        {"abc", 10, "{~", "bc", 0},       // Delete erases at the cursor
        {"abc", 10, "#####", "", 0},      // Backspace at the start does nothing
        {"abc", 10, "}~", "abc", 3},      // Delete at the end does nothing
        {"abc", 10, "<>>>z", "abcz", 4},  // Right stops at the end
        {"abc", 5, "defg", "abcde", 5},   // typing past the maximum length is refused
        {"", 3, "hello", "hel", 3},
        {"abcde", 5, "<#x", "abcxe", 4},  // a full field takes a character again once one is gone
    };
    for (const Row& row : rows) {
        FieldDesk desk(row.start, row.maxLength);
        desk.QueueText(row.script);
        desk.Run();
        EXPECT_EQ(desk.text, row.text) << row.start << " + " << row.script;
        EXPECT_EQ(desk.field->Cursor(), row.cursor) << row.start << " + " << row.script;
    }
}

TEST(StringField, TheTextIsCutToTheMaximumLengthWhenBuiltAndWhenSet)
{
    FieldDesk desk(std::string(29, 'd'), 28);
    EXPECT_EQ(desk.text.size(), 28u);
    desk.field->SetText(std::string(40, 'e'));
    EXPECT_EQ(desk.text, std::string(28, 'e'));
}

TEST(StringField, TypingIntoTheUnchangedFieldFirstClearsIt)
{
    struct Row {
        const char* script;
        const char* text;
    };
    const Row rows[] = {
        {"x", "x"},         // the first character replaces the text
        {"#", ""},          // so does an erasing key
        {"xy", "xy"},       // only the first clears
        {"<x", "abxc"},     // moving the cursor first keeps the text
        {"|x|y", "y"},      // the focus coming back makes it unchanged again
    };
    for (const Row& row : rows) {
        FieldDesk desk("abc", 10, kFieldBorder | kFieldClearOnFirstType);
        desk.QueueText(row.script);
        desk.Run();
        EXPECT_EQ(desk.text, row.text) << row.script;
    }
    FieldDesk set("abc", 10, kFieldBorder | kFieldClearOnFirstType);
    set.QueueText("<");
    set.Run();
    set.field->SetText("mask");  // a new text is unchanged again
    set.QueueText("z");
    set.Run();
    EXPECT_EQ(set.text, "z");
}

TEST(StringField, TheLeaveFocusCallbackRunsOnceEachTimeTheFocusGoes)
{
    FieldDesk desk("*.PCB", 20);
    std::vector<std::string> seen;
    desk.field->SetLeaveFocus([&](StringField& field) { seen.push_back(field.Text()); });
    desk.QueueText("x|");           // Tab leaves
    desk.QueueClickOn(*desk.field);  // a click comes back
    desk.QueueClickOn(*desk.other);  // and leaves again
    desk.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"*.PCBx", "*.PCBx"}));
}

TEST(StringField, ReadOnlyAndNotSelectableFieldsKeepTheirText)
{
    FieldDesk readOnly("fixed", 20, kFieldBorder | kFieldReadOnly);
    readOnly.QueueText("<<x#~");
    readOnly.Run();
    EXPECT_EQ(readOnly.text, "fixed");
    EXPECT_EQ(readOnly.field->Cursor(), 3u);  // the cursor still moves through it

    FieldDesk display("C:/WORK", 20, kFieldNotSelectable);
    display.window->SetFocus(display.other);
    display.QueueClickOn(*display.field);
    display.QueueText("|x");
    display.Run();
    EXPECT_EQ(display.window->Focus(), display.other);  // neither a click nor Tab stops there
    EXPECT_EQ(display.text, "C:/WORK");
}

// Counts the black pixels of a rectangle.
int InkIn(const Screen& screen, const Rect& area)
{
    int ink = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) ink += screen.Get(x, y) == Black;
    }
    return ink;
}

TEST(StringField, AFocusedFieldScrollsToKeepTheCursorInView)
{
    // 29 blanks and a "W" in a field 20 cells wide: the "W" is far past the right edge
    // unless the field scrolls. Only the cursor is ink besides it.
    FieldDesk blanks(std::string(29, ' '), 30);
    blanks.Run();
    FieldDesk letter(std::string(29, ' '), 30);
    letter.QueueText("}W");
    letter.Run();
    const int cursorOnly = InkIn(blanks.screen, blanks.field->Region());
    EXPECT_GT(InkIn(letter.screen, letter.field->Region()), cursorOnly + 10);
    EXPECT_GT(cursorOnly, 0);
}

TEST(StringField, AClickPutsTheCursorWhereTheTextWasSeen)
{
    // The field takes the focus with this click; the text must not scroll under it.
    FieldDesk desk("0123456789abcdefghijklmnopqrstuvwxyz", 40);
    desk.window->SetFocus(desk.other);
    const Rect r = desk.field->Region();
    desk.QueueClick(r.left + 2 + 3 * 8 + 1, r.top + 5);  // on the left half of "3"
    desk.QueueText("_");
    desk.Run();
    EXPECT_EQ(desk.text.substr(0, 5), "012_3");
}

// --- Integer fields ----------------------------------------------------------------------------

// An error system that keeps the messages instead of showing them.
struct RecordingErrors : ErrorSystem {
    std::vector<std::string> messages;
    void Show(const std::string& message) override { messages.push_back(message); }
};

struct IntegerDesk : ControlDesk {
    RecordingErrors errors;
    std::int16_t value;
    IntegerField* field;
    StringField* other;
    std::string otherText;

    explicit IntegerDesk(std::int16_t start, const char* range = "0...1000") : value(start)
    {
        desktop.errors = &errors;
        field = Add(std::make_unique<IntegerField>(2, 1, 5, &value, range));
        other = Add(std::make_unique<StringField>(2, 3, 20, &otherText, 20, kFieldBorder));
        window->SetFocus(field);
    }
};

TEST(IntegerField, TheVariableTakesOnlyAValueThatPassesTheRangeTestOnLeaving)
{
    struct Row {
        const char* script;  // typed into the field, which then loses the focus
        std::int16_t value;
        const char* text;    // shown after leaving
        std::size_t errors;
    };
    const Row rows[] = {
        {"#12", 12, "12", 0},     // in range at every step
        {"#2000", 5, "5", 1},     // refused: the value is kept, although "200" was in range
        {"#", 5, "5", 1},         // empty is no number
        {"#-", 5, "5", 1},        // nor is a minus sign alone
        {"#-3", 5, "5", 1},       // below the range
        {"#a7b", 7, "7", 0},      // letters are refused
        {"{0", 5, "5", 0},        // "05" is the number 5
        {"#1000", 1000, "1000", 0},
    };
    for (const Row& row : rows) {
        IntegerDesk desk(5);
        desk.QueueText(row.script);
        desk.QueueText("|");
        desk.Run();
        EXPECT_EQ(desk.value, row.value) << row.script;
        EXPECT_EQ(desk.field->Text(), row.text) << row.script;
        EXPECT_EQ(desk.errors.messages.size(), row.errors) << row.script;
    }
}

TEST(IntegerField, TheRangeMessageNamesTheRange)
{
    IntegerDesk desk(5, "1...250");
    desk.QueueText("#0|");
    desk.Run();
    ASSERT_EQ(desk.errors.messages.size(), 1u);
    EXPECT_NE(desk.errors.messages[0].find("1 to 250"), std::string::npos) << desk.errors.messages[0];
    EXPECT_EQ(desk.value, 5);
}

TEST(IntegerField, NegativeRangesAndAMissingRange)
{
    IntegerDesk negative(0, "-50...50");
    negative.QueueText("#-50|");
    negative.Run();
    EXPECT_EQ(negative.value, -50);
    EXPECT_TRUE(negative.errors.messages.empty());

    IntegerDesk any(0, "");
    any.QueueText("#-32768|");
    any.Run();
    EXPECT_EQ(any.value, -32768);
    EXPECT_TRUE(any.errors.messages.empty());
}

int dialogOk = 0;
int CountOk(WindowObject*, Event&, int)
{
    ++dialogOk;
    return 0;
}

// The real error system, driven one event at a time: clicking the dialog's OK button with
// a bad value in the field opens the error window from inside that press; a click on the
// error window's own OK button must close it (the window manager still follows the first
// press), and the dialog stays open with its OK function not run.
TEST(IntegerField, ARangeErrorFromAClickIsAnsweredWithAClick)
{
    ControlDesk desk(kModal);
    std::int16_t value = 5;
    auto* field = desk.Add(std::make_unique<IntegerField>(2, 1, 5, &value, "0...1000"));
    auto* ok = desk.Add(std::make_unique<Button>(2, 4, 6, "OK", CountOk));
    desk.window->SetFocus(field);
    dialogOk = 0;

    ProgramThread program(desk, [&] { desk.Run(); });
    auto press = [&](const Rect& r, std::uint16_t buttons) {
        program.Feed(Event::Mouse(r.left + 3, r.top + 3, buttons));
    };
    for (int i = 0; i < 3; ++i) program.Feed(keys::Typed('9'));  // "5999"
    press(ok->Region(), kLeftButton | kLeftChanged);
    Window* error = desk.windows.Front();
    ASSERT_NE(error, desk.window);
    EXPECT_EQ(error->Title(), " - ERROR - ");
    Button* errorOk = nullptr;
    for (const auto& object : error->Objects()) {
        if (auto* button = dynamic_cast<Button*>(object.get())) errorOk = button;
    }
    ASSERT_NE(errorOk, nullptr);
    program.Click(errorOk->Region());
    EXPECT_EQ(desk.windows.Front(), desk.window);
    press(ok->Region(), 0);  // the pointer moves on
    program.Stop();
    EXPECT_EQ(value, 5);  // "5999" was refused
    EXPECT_EQ(field->Text(), "5");
    EXPECT_EQ(dialogOk, 0);
}

// --- Text fields -----------------------------------------------------------------------------------

TEST(TextField, WrapTextBreaksAtNewLinesAndBlanksAndCutsLongWords)
{
    struct Row {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"short", 10, {"short"}},
        {"one two three", 7, {"one two", "three"}},   // the blank after "two" is the break
        {"aaa bbb", 3, {"aaa", "bbb"}},               // a blank just past the width
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},    // a word longer than the width is cut
        {"a\nb", 10, {"a", "b"}},
        {"line\n", 10, {"line", ""}},
        {"", 5, {""}},
    };
    for (const Row& row : rows) {
        const std::vector<std::string> lines = WrapText(row.text, row.width);
        EXPECT_EQ(lines, row.lines) << row.text;
        for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(row.width));
    }
}

TEST(TextField, ASelectableFieldScrollsWithinItsLines)
{
    ControlDesk desk;
    std::string text;
    for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
    text.pop_back();
    auto* field = desk.Add(std::make_unique<TextField>(2, 1, 20, 5, text, kFieldPlain));
    desk.window->SetFocus(field);
    desk.QueueKey(keys::kEnd);
    desk.QueueKey(keys::kDown);
    desk.Run();
    EXPECT_EQ(field->FirstVisible(), 25);
    desk.QueueKey(keys::kUp);
    desk.QueueKey(keys::kPageUp);
    desk.Run();
    EXPECT_EQ(field->FirstVisible(), 20);
    desk.QueueKey(keys::kHome);
    desk.QueueKey(keys::kUp);
    desk.Run();
    EXPECT_EQ(field->FirstVisible(), 0);
}

}  // namespace
}  // namespace kit
