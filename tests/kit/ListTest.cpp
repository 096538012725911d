#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ListWindow.h"
#include "kit/PopupList.h"
#include "kit/ScrollBar.h"
#include "tests/kit/ControlDesk.h"

namespace kit {
namespace {

std::vector<std::string> TextsOf(const ListWindow& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Item(i)->Text());
    return texts;
}

std::vector<bool> ChecksOf(const ListWindow& list)
{
    std::vector<bool> checks;
    for (int i = 0; i < list.Count(); ++i) checks.push_back(list.Item(i)->Checked());
    return checks;
}

// The middle of an entry's line, counted from the list's top line.
void QueueClickOnLine(ControlDesk& desk, const ListWindow& list, int line)
{
    const Rect r = list.Region();
    desk.QueueClick(r.left + 20, r.top + 1 + line * 14 + 7);
}

// --- Order ---------------------------------------------------------------------------------------

TEST(ListWindow, EntriesTakeTheirPlaceByTheCompareFunctionOrComeInTheOrderAdded)
{
    const std::vector<std::string> added = {"b", "..", "a", "[ A: ]", "SUB", "b"};
    ListWindow sorted(0, 0, 10, 5, kListBorder, ListItem::CompareText);
    ListWindow plain(0, 0, 10, 5, kListBorder);
    for (const std::string& text : added) {
        sorted.Add(std::make_unique<ListItem>(text));
        plain.Add(std::make_unique<ListItem>(text));
    }
    // Byte-wise: "." before capitals, "[" after them, small letters last.
    EXPECT_EQ(TextsOf(sorted), (std::vector<std::string>{"..", "SUB", "[ A: ]", "a", "b", "b"}));
    EXPECT_EQ(TextsOf(plain), added);
}

TEST(ListWindow, ClearDestroysEveryEntryButTheOneItKeepsAndHandsBack)
{
    ListWindow list(0, 0, 10, 5, kListBorder, ListItem::CompareText);
    for (const char* text : {"c", "a", "b"}) list.Add(std::make_unique<ListItem>(text));
    ListItem* b = list.Item(1);
    std::unique_ptr<ListItem> kept = list.Clear(b);
    EXPECT_EQ(list.Count(), 0);
    ASSERT_EQ(kept.get(), b);
    EXPECT_EQ(kept->List(), nullptr);
    kept->SetText("..");
    list.Add(std::move(kept));
    list.Add(std::make_unique<ListItem>("."));
    EXPECT_EQ(TextsOf(list), (std::vector<std::string>{".", ".."}));
    EXPECT_EQ(list.Remove(nullptr), nullptr);
}

TEST(ListWindow, RemovingEntriesKeepsTheCurrentEntryWhereItWas)
{
    ListWindow list(0, 0, 10, 5, kListBorder, ListItem::CompareText);
    for (int i = 0; i < 5; ++i) list.Add(std::make_unique<ListItem>("e" + std::to_string(i)));
    list.SetCurrent(3);
    list.Remove(list.Item(0));  // before the current entry
    EXPECT_EQ(list.Current()->Text(), "e3");
    list.Remove(list.Current());  // the current entry: the next one follows
    EXPECT_EQ(list.Current()->Text(), "e4");
    list.Remove(list.Current());  // the last: the one before it
    EXPECT_EQ(list.Current()->Text(), "e2");
    list.Add(std::make_unique<ListItem>("a"));  // sorts before it
    EXPECT_EQ(list.Current()->Text(), "e2");
    list.Clear();
    EXPECT_EQ(list.Current(), nullptr);
}

// --- Checking --------------------------------------------------------------------------------------

struct CheckDesk : ControlDesk {
    ListWindow* list;
    explicit CheckDesk(unsigned flags) : list(Add(std::make_unique<ListWindow>(2, 1, 12, 8, flags)))
    {
        for (int i = 0; i < 8; ++i) {
            auto item = std::make_unique<ListItem>(" Layer " + std::to_string(i) + " ", nullptr, true);
            item->SetChecked(i == 5);
            list->Add(std::move(item));
        }
    }
};

TEST(ListWindow, FlagZeroChecksEntriesOneByOneAndFlagOneKeepsExactlyOne)
{
    struct Row {
        unsigned flags;
        std::vector<int> clicks;  // lines clicked in turn
        std::vector<bool> checks;
    };
    const Row rows[] = {
        {kListCheckMany, {1, 2}, {0, 1, 1, 0, 0, 1, 0, 0}},   // each click adds its check
        {kListCheckMany, {5}, {0, 0, 0, 0, 0, 0, 0, 0}},      // and a second one takes it off
        {kListCheckOne, {1, 2}, {0, 0, 1, 0, 0, 0, 0, 0}},    // checking one clears the others
        {kListCheckOne, {5}, {0, 0, 0, 0, 0, 1, 0, 0}},       // the checked one stays checked
    };
    for (const Row& row : rows) {
        CheckDesk desk(row.flags);
        for (const int line : row.clicks) QueueClickOnLine(desk, *desk.list, line);
        desk.Run();
        EXPECT_EQ(ChecksOf(*desk.list), row.checks) << "flags " << row.flags << ", first click " << row.clicks[0];
    }
}

TEST(ListWindow, SpaceAndEnterCheckTheCurrentEntry)
{
    CheckDesk desk(kListCheckOne);
    desk.window->SetFocus(desk.list);
    desk.QueueKey(keys::kDown);
    desk.QueueText(" ");
    desk.Run();
    EXPECT_EQ(ChecksOf(*desk.list), (std::vector<bool>{0, 1, 0, 0, 0, 0, 0, 0}));
    desk.list->Item(3)->SetChecked(true);  // the rule holds for the program's own checks too
    EXPECT_EQ(ChecksOf(*desk.list), (std::vector<bool>{0, 0, 0, 1, 0, 0, 0, 0}));
}

// --- Entry functions -------------------------------------------------------------------------------

std::vector<std::string> chosen;

int Choose(WindowObject* item, Event&, int)
{
    chosen.push_back(static_cast<ListItem*>(item)->Text());
    return 0;
}

// What the file dialog does when a directory entry is chosen: the list is rebuilt from
// inside the entry's own function, keeping only that entry.
int Rebuild(WindowObject* object, Event&, int)
{
    auto* item = static_cast<ListItem*>(object);
    ListWindow* list = item->List();
    chosen.push_back(item->Text());
    std::unique_ptr<ListItem> kept = list->Clear(item);
    kept->SetText("..");
    list->Add(std::move(kept));
    for (const char* name : {"X", "Y"}) list->Add(std::make_unique<ListItem>(name, Rebuild));
    return 0;
}

TEST(ListWindow, AClickOrEnterRunsTheEntrysFunctionWhichMayRebuildTheList)
{
    chosen.clear();
    ControlDesk desk;
    auto* list = desk.Add(std::make_unique<ListWindow>(2, 1, 15, 8, kListBorder, ListItem::CompareText));
    for (const char* name : {"B", "A", "C"}) list->Add(std::make_unique<ListItem>(name, Rebuild));
    list->Add(std::make_unique<ListItem>("(None)"));  // no function: nothing runs
    QueueClickOnLine(desk, *list, 0);  // "(None)" sorts first
    QueueClickOnLine(desk, *list, 2);  // "B": the list becomes "..", "X", "Y"
    desk.Run();
    EXPECT_EQ(chosen, (std::vector<std::string>{"B"}));
    EXPECT_EQ(TextsOf(*list), (std::vector<std::string>{"..", "X", "Y"}));
    EXPECT_EQ(list->Item(0)->Parent(), desk.window);  // entries reach their window

    desk.QueueKey(keys::kEnd);
    desk.QueueKey(keys::kEnter);
    desk.Run();
    EXPECT_EQ(chosen, (std::vector<std::string>{"B", "Y"}));
}

TEST(ListWindow, UpAndDownMoveTheCurrentEntryAndScrollToKeepItInView)
{
    chosen.clear();
    ControlDesk desk;
    auto* list = desk.Add(std::make_unique<ListWindow>(2, 1, 15, 8, kListBorder));
    for (int i = 0; i < 20; ++i) list->Add(std::make_unique<ListItem>("file" + std::to_string(i), Choose));
    ASSERT_EQ(list->VisibleLines(), 7);  // the border takes a little of the eighth line
    desk.window->SetFocus(list);
    for (int i = 0; i < 9; ++i) desk.QueueKey(keys::kDown);
    desk.Run();
    EXPECT_EQ(list->IndexOf(list->Current()), 9);
    EXPECT_EQ(list->FirstVisible(), 3);
    desk.QueueKey(keys::kPageDown);
    desk.QueueKey(keys::kPageDown);
    desk.QueueKey(keys::kPageDown);
    desk.Run();
    EXPECT_EQ(list->IndexOf(list->Current()), 19);
    EXPECT_EQ(list->FirstVisible(), 13);
    desk.QueueKey(keys::kHome);
    desk.QueueKey(keys::kUp);
    desk.Run();
    EXPECT_EQ(list->IndexOf(list->Current()), 0);
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_TRUE(chosen.empty());
}

// --- Scroll bar ------------------------------------------------------------------------------------

TEST(ScrollBar, ArrowsTrackAndThumbScrollTheLinkedList)
{
    ControlDesk desk;
    auto* list = desk.Add(std::make_unique<ListWindow>(2, 1, 15, 8, kListBorder));
    auto* bar = desk.Add(std::make_unique<ScrollBar>(17, 1, 8, *list));
    for (int i = 0; i < 20; ++i) list->Add(std::make_unique<ListItem>("entry" + std::to_string(i)));
    const Rect r = bar->Region();
    const int x = r.left + 3;

    desk.QueueClick(x, r.bottom - 2);  // down arrow
    desk.QueueClick(x, r.bottom - 2);
    desk.Run();
    EXPECT_EQ(list->FirstVisible(), 2);
    desk.QueueClick(x, r.top + 2);  // up arrow
    desk.Run();
    EXPECT_EQ(list->FirstVisible(), 1);
    desk.QueueClick(x, r.bottom - 14);  // the track below the thumb: a page
    desk.Run();
    EXPECT_EQ(list->FirstVisible(), 7);

    desk.QueueClick(x, r.top + 12);  // the track above the thumb: a page back
    desk.QueueClick(x, r.top + 12);
    desk.Run();
    EXPECT_EQ(list->FirstVisible(), 0);

    // Dragging the thumb to the bottom of the track shows the last page.
    desk.Queue(Event::Mouse(x, r.top + 12, kLeftButton | kLeftChanged));
    desk.Queue(Event::Mouse(x, r.bottom, kLeftButton));
    desk.Queue(Event::Mouse(x, r.bottom, kLeftChanged));
    desk.Run();
    EXPECT_EQ(list->FirstVisible(), 13);
}

// Either may be destroyed first, and the other goes on working; a side that still reached
// the one gone would use freed memory, which the sanitizers catch.
TEST(ScrollBar, EitherSideMayGoFirst)
{
    auto list = std::make_unique<ListWindow>(0, 0, 10, 4);
    auto bar = std::make_unique<ScrollBar>(10, 0, 4, *list);
    for (int i = 0; i < 10; ++i) list->Add(std::make_unique<ListItem>("entry" + std::to_string(i)));
    list.reset();
    // A press on a bar without its list scrolls nothing, and is taken.
    const Rect r = bar->Region();
    Event press = Event::Mouse(r.left, r.bottom - 1, kLeftButton | kLeftChanged);
    EXPECT_EQ(bar->HandleEvent(press), kMouseEvent);
    bar.reset();

    auto list2 = std::make_unique<ListWindow>(0, 0, 10, 4);
    auto bar2 = std::make_unique<ScrollBar>(10, 0, 4, *list2);
    bar2.reset();
    for (int i = 0; i < 10; ++i) list2->Add(std::make_unique<ListItem>("entry" + std::to_string(i)));  // tells no bar
    list2->ScrollTo(3);
    EXPECT_EQ(list2->FirstVisible(), 3) << "the list still scrolls without its bar";
}

// --- Pop-up list -----------------------------------------------------------------------------------

struct PopupDesk : ControlDesk {
    PopupList* popup;
    PopupDesk() : ControlDesk(kModal)
    {
        popup = Add(std::make_unique<PopupList>(
            30, 1, 14, std::vector<std::string>{"   0 deg ", "  90 deg ", " 180 deg ", " 270 deg "}));
        popup->SetMarked(1, true);
    }
    // Clicks the option on line `index` of the open list.
    void QueueChoice(int index)
    {
        Window* options = windows.Front();
        const Rect r = options->Objects()[index]->Region();
        QueueClick(r.left + 10, r.top + 5);
    }
};

TEST(PopupList, ChoosingAnOptionInTheOpenListMarksItAlone)
{
    PopupDesk desk;
    desk.popup->SetMarked(3, true);
    EXPECT_EQ(desk.popup->HighestMarked(), 3);  // several marks: the highest counts
    desk.QueueClickOn(*desk.popup);
    desk.Run();
    Window* options = desk.windows.Front();
    ASSERT_NE(options, desk.window);
    EXPECT_TRUE(options->HasFlag(kTemporary));
    desk.QueueChoice(2);
    desk.Run();
    EXPECT_FALSE(desk.windows.Holds(options));
    EXPECT_EQ(desk.popup->HighestMarked(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(desk.popup->Marked(i), i == 2) << i;
}

TEST(PopupList, KeysOpenChooseAndCancel)
{
    PopupDesk desk;
    desk.window->SetFocus(desk.popup);
    desk.QueueText(" ");  // open: the marked option is the current one
    desk.QueueKey(keys::kDown);
    desk.QueueKey(keys::kEnter);
    desk.Run();
    EXPECT_EQ(desk.popup->HighestMarked(), 2);
    desk.QueueText(" ");
    desk.QueueKey(keys::kDown);
    desk.QueueKey(keys::kEscape);  // closes without a choice
    desk.Run();
    EXPECT_EQ(desk.windows.Front(), desk.window);
    EXPECT_EQ(desk.popup->HighestMarked(), 2);
    desk.QueueKey(keys::kUp);  // without opening: the option before
    desk.Run();
    EXPECT_EQ(desk.popup->HighestMarked(), 1);
    desk.popup->SetMarked(1, false);
    EXPECT_EQ(desk.popup->HighestMarked(), -1);
}

}  // namespace
}  // namespace kit
