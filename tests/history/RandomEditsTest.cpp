// Seeded random editing through the operations every command uses (BoardEdits.h), on a
// board of every kind of object with components nested in components: after each step the
// board is written and kept, and undo and redo, in random turns with new steps, must give
// back exactly the board written at that point, with the index right (ObjectList::Check).
// The history is kept small here so that its oldest steps go too.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "history/ObjectPlaces.h"
#include "model/BoardWriter.h"
#include "model/ComplexObject.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "settings/Settings.h"
#include "view/BoardView.h"

namespace {

std::string Written(const ObjectList& board)
{
    MemorySink sink;
    WriteBoard(sink, board);
    return std::string(sink.Text());
}

// The Board and its history for one test, with no view to draw on.
class EditedBoard {
public:
    explicit EditedBoard(HistoryLimits limits) : history_(board_, limits)
    {
        Board = &board_;
        History = &history_;
        CurrentView = nullptr;
    }
    ~EditedBoard()
    {
        Board = nullptr;
        History = nullptr;
    }
    EditedBoard(const EditedBoard&) = delete;
    EditedBoard& operator=(const EditedBoard&) = delete;

    ObjectList& board() { return board_; }
    BoardHistory& history() { return history_; }

private:
    ObjectList board_;
    BoardHistory history_;
};

class RandomEditor {
public:
    RandomEditor(std::mt19937& random, ObjectList& board) : random_(random), board_(board) {}

    // One step of a random kind; says which. Save Component comes seldom: the board is
    // then one component, which every block takes whole or not at all.
    std::string Step()
    {
        settings.traceWidth = static_cast<std::int16_t>(Below(60));
        settings.pinOuterDiameter = static_cast<std::int16_t>(Below(90));
        settings.pinSecondDiameter = static_cast<std::int16_t>(Below(90));
        CurrentLayer = static_cast<std::int16_t>(Below(8));
        settings.textDirection = static_cast<std::int16_t>(Below(4));
        switch (Below(13) == 0 ? Below(12) : Below(11)) {
        case 0:
        case 1: {
            const EditStep step("Put");
            PutOnBoard(MakeObject(Below(3)));
            return "put";
        }
        case 2: {
            BoardObject* object = AnyObject();
            if (!object) return "nothing to delete";
            const EditStep step("Delete");
            DeleteObject(*object);
            return "delete";
        }
        case 3: {
            BoardObject* object = AnyObject();
            if (!object) return "nothing to move";
            const EditStep step("Move");
            MoveObject(*object, Offset(), Offset());
            return "move";
        }
        case 4: {
            BoardObject* object = AnyObject();
            if (!object) return "nothing to modify";
            const EditStep step("Modify");
            ApplySettingsTo(*object);
            return "modify";
        }
        case 5: {
            BoardObject* object = AnyObject();
            if (!object) return "nothing to copy";
            const EditStep step("Copy");
            CopyObject(*object, Offset(), Offset());
            return "copy";
        }
        case 6: {
            BoardObject* component = AnyComponent();
            if (!component) return "nothing to disassemble";
            const EditStep step("Disassemble");
            Disassemble(*component);
            return "disassemble";
        }
        case 7: {
            const BoardBox r = Rectangle();
            const EditStep step("Block Delete");
            DeleteBlock(r.left, r.bottom, r.right, r.top);
            return "block delete";
        }
        case 8: {
            const BoardBox r = Rectangle();
            const EditStep step("Block Move");
            MoveBlock(r.left, r.bottom, r.right, r.top, Offset(), Offset());
            return "block move";
        }
        case 9: {
            const BoardBox r = Rectangle();
            const EditStep step("Block Copy");
            CopyBlock(r.left, r.bottom, r.right, r.top, Offset(), Offset());
            return "block copy";
        }
        case 10: {
            const BoardBox r = Rectangle();
            const TurnCentre turn = TurnAbout(Coordinate(), Coordinate());
            const EditStep step("Block Rotate");
            RotateBlock(r.left, r.bottom, r.right, r.top, turn.a, turn.b);
            return "block rotate";
        }
        default: {
            // As Save Component does when the file is written: gathered, moved to the
            // reference point and back, then recorded.
            const EditStep step("Save Component");
            const std::int16_t x = Coordinate();
            const std::int16_t y = Coordinate();
            ComplexObject& part = GatherBoard(board_, std::make_unique<ComplexObject>(0, 0));
            board_.Reshape(&part, [x, y](BoardObject& gathered) {
                gathered.SetPosition(x, y);
                gathered.MoveBy(Wrap(-x), Wrap(-y));
            });
            board_.Reshape(&part, [x, y](BoardObject& gathered) { gathered.MoveBy(x, y); });
            RecordGathered(part);
            return "save component";
        }
        }
    }

    // A random object; a component of up to three members (nested `depth` more levels)
    // now and then. Some texts have a direction outside 0 to 3, as only a file brings.
    std::unique_ptr<BoardObject> MakeObject(int depth)
    {
        const std::int16_t x = Coordinate();
        const std::int16_t y = Coordinate();
        switch (Below(depth > 0 ? 5 : 4)) {
        case 0: return std::make_unique<VectorObject>(x, y, Near(x), Near(y));
        case 1: return std::make_unique<TraceObject>(x, y, Near(x), Near(y));
        case 2:
            return std::make_unique<PinObject>(x, y, static_cast<std::int16_t>(Below(80)),
                                               static_cast<std::int16_t>(Below(80)), static_cast<std::int16_t>(Below(40)));
        case 3: {
            auto text = std::make_unique<TextObject>(x, y, std::string(1 + Below(5), 'A'), 20 + Below(100));
            if (Below(4) == 0) text->SetText(std::nullopt, text->Size(), static_cast<std::int16_t>(4 + Below(5)));
            return text;
        }
        default: {
            auto component = std::make_unique<ComplexObject>(x, y);
            for (int members = 1 + Below(3); members > 0; --members) {
                std::unique_ptr<BoardObject> member = MakeObject(depth - 1);
                const BoardBox box = member->Bounds();  // moved near the reference point
                member->MoveBy(Wrap(Near(x) - box.left), Wrap(Near(y) - box.bottom));
                component->AddMember(std::move(member));
            }
            return component;
        }
        }
    }

private:
    int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }
    std::int16_t Coordinate() { return static_cast<std::int16_t>(Below(4000)); }
    std::int16_t Offset() { return static_cast<std::int16_t>(Below(1001) - 500); }
    // A coordinate within 300 of `c`: objects stay small enough for blocks to take them.
    std::int16_t Near(std::int16_t c) { return Wrap(c + Below(601) - 300); }

    BoardBox Rectangle()
    {
        const std::int16_t x = Coordinate();
        const std::int16_t y = Coordinate();
        return {x, y, static_cast<std::int16_t>(x + Below(3000)), static_cast<std::int16_t>(y + Below(3000))};
    }

    // Every object at any depth, the board's own first.
    std::vector<BoardObject*> Objects()
    {
        std::vector<BoardObject*> objects;
        for (BoardObject& object : board_) objects.push_back(&object);
        for (std::size_t next = 0; next < objects.size(); ++next) {
            if (ObjectList* members = objects[next]->Members()) {
                for (BoardObject& member : *members) objects.push_back(&member);
            }
        }
        return objects;
    }

    BoardObject* AnyObject()
    {
        const std::vector<BoardObject*> objects = Objects();
        return objects.empty() ? nullptr : objects[Below(static_cast<int>(objects.size()))];
    }

    BoardObject* AnyComponent()
    {
        std::vector<BoardObject*> components;
        for (BoardObject* object : Objects()) {
            if (object->Members()) components.push_back(object);
        }
        return components.empty() ? nullptr : components[Below(static_cast<int>(components.size()))];
    }

    std::mt19937& random_;
    ObjectList& board_;
};

class RandomEdits : public testing::TestWithParam<unsigned> {};

// The boards written after each step, from the oldest the history still reaches; the
// position in it is where undo and redo have brought the board.
TEST_P(RandomEdits, UndoAndRedoGiveBackTheBoardOfEachStepWithTheIndexRight)
{
    std::mt19937 random(GetParam());
    const Settings kept = settings;
    EditedBoard edited(HistoryLimits{25, 400});
    ObjectList& board = edited.board();
    BoardHistory& history = edited.history();
    RandomEditor editor(random, board);
    for (int object = 0; object < 40; ++object) board.Add(editor.MakeObject(2));
    std::deque<std::string> boards{Written(board)};
    std::size_t position = 0;
    int recorded = 0;
    history.Subscribe([&recorded](HistoryEvent event) { recorded += event == HistoryEvent::StepRecorded; });
    std::string last = "start";
    for (int round = 0; round < 1000; ++round) {
        const int choice = std::uniform_int_distribution<int>(0, 9)(random);
        if (choice < 2) {
            const bool undone = history.Undo().has_value();
            ASSERT_EQ(undone, position > 0) << "round " << round;
            if (undone) --position;
            last = "undo";
        } else if (choice < 3) {
            const bool redone = history.Redo().has_value();
            ASSERT_EQ(redone, position + 1 < boards.size()) << "round " << round;
            if (redone) ++position;
            last = "redo";
        } else {
            const int before = recorded;
            last = editor.Step();
            if (recorded != before) {
                boards.resize(position + 1);
                boards.push_back(Written(board));
                ++position;
                while (boards.size() > history.UndoCount() + 1) {
                    boards.pop_front();
                    --position;
                }
            }
        }
        ASSERT_EQ(board.Check(), "") << "after " << last << " in round " << round;
        ASSERT_EQ(Written(board), boards[position]) << "after " << last << " in round " << round;
    }
    while (history.Undo()) --position;
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(Written(board), boards.front());
    while (history.Redo()) ++position;
    EXPECT_EQ(Written(board), boards.back());
    EXPECT_EQ(board.Check(), "");
    settings = kept;
    CurrentLayer = 3;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
