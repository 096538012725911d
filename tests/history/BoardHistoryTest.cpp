// The board's history on its own, with changes of the test's own that note what is done
// to them: what makes a step, the order records are undone and redone in, the bounds, the
// saved mark, and what listeners hear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history/BoardHistory.h"
#include "model/ObjectList.h"

namespace {

// A change that notes "undo NAME" and "redo NAME" in a shared log.
class NotedChange final : public BoardChange {
public:
    // The weight is what Weight() reports for this change, and it counts toward the weight bound
    // in the HistoryBounds rows.
    NotedChange(std::vector<std::string>& log, std::string name, std::size_t weight = 1)
        : log_(log), name_(std::move(name)), weight_(weight)
    {
    }
    // Undo and Redo touch only the log and never the board, so the log holds exactly the order in
    // which the history calls them.
    void Undo(ObjectList&) override { log_.push_back("undo " + name_); }
    void Redo(ObjectList&) override { log_.push_back("redo " + name_); }
    std::size_t Weight() const override { return weight_; }

private:
    // This is a reference, so the log must outlive every change the history owns. The fixture
    // ensures that by declaring log before history.
    std::vector<std::string>& log_;
    std::string name_;
    std::size_t weight_;
};

// The order of the members matters: history is built on board, so board must come first, and
// history (with its changes) is destroyed before log.
class BoardHistoryTest : public testing::Test {
protected:
    // A step of this name holding changes of these names.
    void Step(const std::string& name, std::initializer_list<std::string> changes, std::size_t weight = 1)
    {
        // An empty list still makes a Begin/End pair with nothing recorded, which the history does
        // not keep as a step.
        history.Begin(name);
        for (const std::string& change : changes) history.Record(std::make_unique<NotedChange>(log, change, weight));
        history.End();
    }

    ObjectList board;
    std::vector<std::string> log;
    BoardHistory history{board};
};

TEST_F(BoardHistoryTest, AStepUndoesItsChangesNewestFirstAndRedoesThemOldestFirst)
{
    // Undo runs c, b, a. Redo then runs a, b, c, after which nothing is left to redo.
    Step("Block Move", {"a", "b", "c"});
    EXPECT_EQ(history.Undo(), "Block Move");
    EXPECT_EQ(history.Redo(), "Block Move");
    EXPECT_EQ(log, (std::vector<std::string>{"undo c", "undo b", "undo a", "redo a", "redo b", "redo c"}));
    EXPECT_EQ(history.Redo(), std::nullopt);
}

TEST_F(BoardHistoryTest, NestedStepsAreOneStepNamedByTheOutermostAndAnEmptyStepIsNone)
{
    history.Begin("Disassemble");
    history.Begin("Delete");
    history.Record(std::make_unique<NotedChange>(log, "inner"));
    // Closing the inner Begin leaves the outer step open, so "inner" and "outer" become one step.
    history.End();
    EXPECT_TRUE(history.StepOpen());
    history.Record(std::make_unique<NotedChange>(log, "outer"));
    history.End();
    EXPECT_FALSE(history.StepOpen());
    // The empty "Line" step adds nothing, so the count stays at 1.
    Step("Line", {});
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(history.Undo(), "Disassemble");
    EXPECT_EQ(log, (std::vector<std::string>{"undo outer", "undo inner"}));
}

TEST_F(BoardHistoryTest, NothingIsUndoneWhileAStepIsOpen)
{
    Step("Pin", {"pin"});
    history.Begin("Save Component");
    // While a step is open, Undo returns nullopt and changes nothing.
    EXPECT_EQ(history.Undo(), std::nullopt);
    // The open step recorded nothing, so "Pin" is still the newest step.
    history.End();
    EXPECT_EQ(history.Undo(), "Pin");
}

TEST_F(BoardHistoryTest, AChangeOutsideAnyStepIsAStepOfItsOwn)
{
    // With no Begin, the record becomes a step of its own named "Change".
    history.Record(std::make_unique<NotedChange>(log, "alone"));
    EXPECT_EQ(history.Undo(), "Change");
}

TEST_F(BoardHistoryTest, ANewStepEndsWhatCouldBeRedone)
{
    Step("Pin", {"first"});
    Step("Hole", {"second"});
    history.Undo();
    EXPECT_EQ(history.RedoCount(), 1u);
    // A new step after an undo drops the undone "Hole", so Undo then goes from Text straight to
    // Pin.
    Step("Text", {"third"});
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_EQ(history.Redo(), std::nullopt);
    EXPECT_EQ(history.Undo(), "Text");
    EXPECT_EQ(history.Undo(), "Pin");
}

// Rows: the bounds, the steps made with their weights, and the steps left to undo.
struct BoundCase {
    const char* name;
    // The first limit caps how many steps are kept, and the second caps their total weight.
    HistoryLimits limits;
    std::vector<std::size_t> weights;
    std::vector<std::string> undoable;  // newest first
};

// Lets gtest print a row by its name.
void PrintTo(const BoundCase& c, std::ostream* out)
{
    *out << c.name;
}

class HistoryBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(HistoryBounds, TheOldestStepsGoFirstAndTheNewestAlwaysStays)
{
    const BoundCase& c = GetParam();
    ObjectList board;
    std::vector<std::string> log;
    BoardHistory history(board, c.limits);
    for (std::size_t i = 0; i < c.weights.size(); ++i) {
        history.Begin("step " + std::to_string(i));
        // Each step holds one change with the row's weight.
        history.Record(std::make_unique<NotedChange>(log, "", c.weights[i]));
        history.End();
    }
    std::vector<std::string> undone;
    while (const std::optional<std::string> name = history.Undo()) undone.push_back(*name);
    EXPECT_EQ(undone, c.undoable);
}

// In TooHeavyTwiceOver, 4+5+2=11 drops step 0, leaving 7. Adding 9 gives 16, which drops step 1
// (11 left) and then step 2 (9 left), so step 3 stays alone.
INSTANTIATE_TEST_SUITE_P(
    Limits, HistoryBounds,
    testing::Values(
        BoundCase{"WithinBoth", {3, 10}, {1, 1, 1}, {"step 2", "step 1", "step 0"}},
        BoundCase{"OneStepTooMany", {3, 10}, {1, 1, 1, 1}, {"step 3", "step 2", "step 1"}},
        // 4 + 5 + 2 = 11 is past 10: the oldest goes, 7 are left.
        BoundCase{"TooHeavy", {100, 10}, {4, 5, 2}, {"step 2", "step 1"}},
        BoundCase{"TooHeavyTwiceOver", {100, 10}, {4, 5, 2, 9}, {"step 3"}},
        BoundCase{"ANewestHeavierThanAllStays", {100, 10}, {1, 1, 50}, {"step 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardHistoryTest, TheBoardIsSavedWhereItWasSavedOrBegun)
{
    EXPECT_TRUE(history.Saved()) << "an empty board, or one loaded at start, is in its file";
    Step("Pin", {"pin"});
    EXPECT_FALSE(history.Saved());
    history.MarkSaved();
    EXPECT_TRUE(history.Saved());
    Step("Hole", {"hole"});
    EXPECT_FALSE(history.Saved());
    history.Undo();
    EXPECT_TRUE(history.Saved()) << "undone back to what was saved";
    // This undoes Pin, back to the empty board, which is no longer the saved point.
    history.Undo();
    EXPECT_FALSE(history.Saved());
    history.Redo();
    EXPECT_TRUE(history.Saved());
    // From Hole, two undos return to the empty board, where Text starts a new branch.
    history.Redo();
    history.Undo();
    history.Undo();
    Step("Text", {"text"});
    history.Undo();
    EXPECT_FALSE(history.Saved()) << "the saved board lay on the branch a new step ended";
    history.MarkSaved();
    // MarkUnsaved clears the mark that MarkSaved just set.
    history.MarkUnsaved();
    EXPECT_FALSE(history.Saved());
}

TEST(BoardHistorySaved, ASavedBoardDroppedFromTheHistoryCanNoLongerBeReached)
{
    ObjectList board;
    std::vector<std::string> log;
    // With only two steps kept, b, c and d push out a, and with it the saved point after a.
    BoardHistory history(board, HistoryLimits{2, 100});
    history.Record(std::make_unique<NotedChange>(log, "a"));
    history.MarkSaved();
    history.Record(std::make_unique<NotedChange>(log, "b"));
    history.Record(std::make_unique<NotedChange>(log, "c"));
    history.Record(std::make_unique<NotedChange>(log, "d"));
    // Undoing d and then c reaches the boards after c and after b, and neither of them was saved.
    while (history.Undo()) {
        EXPECT_FALSE(history.Saved());
    }
}

TEST_F(BoardHistoryTest, ListenersHearEveryStepEveryUndoRedoAndSaveUntilTheyLeave)
{
    std::vector<HistoryEvent> heard;
    // Subscribe returns the id that Unsubscribe takes.
    const int listener = history.Subscribe([&heard](HistoryEvent event) { heard.push_back(event); });
    Step("Pin", {"pin"});
    // It is not heard, since an empty step is not kept.
    Step("Empty", {});
    history.Undo();
    history.Redo();
    history.Redo();  // nothing to redo: nothing heard
    history.MarkSaved();
    history.Unsubscribe(listener);
    // It comes after Unsubscribe, so it is not heard.
    Step("Hole", {"hole"});
    EXPECT_EQ(heard, (std::vector<HistoryEvent>{HistoryEvent::StepRecorded, HistoryEvent::StepUndone,
                                                HistoryEvent::StepRedone, HistoryEvent::BoardSaved}));
}

}  // namespace
