// Deleting one object wherever it lies (BoardEdits' DeleteObject, what Delete does): the
// components it leaves empty go with it, outwards, and one undo puts everything back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "model/BoardWriter.h"
#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "view/BoardView.h"

namespace {

std::unique_ptr<BoardObject> Pin(std::int16_t x, std::int16_t y)
{
    auto pin = std::make_unique<PinObject>(x, y, 10, 10, 5);
    pin->SetLayer(3);
    return pin;
}

// The records of the list's objects, with plain line ends.
std::string Written(const ObjectList& list)
{
    MemorySink sink;
    list.WriteAll(sink);
    std::string text(sink.Text());
    std::erase(text, '\r');
    return text;
}

class DeleteObjectTest : public testing::Test {
protected:
    DeleteObjectTest()
    {
        Board = &board;
        History = &history;
        CurrentView = nullptr;
    }
    ~DeleteObjectTest() override
    {
        Board = nullptr;
        History = nullptr;
    }

    ObjectList board;
    BoardHistory history{board};
};

// Three components, each the only member of the next outer one but the outermost, which
// also holds a pin: deleting the innermost pin empties the two inner components, and they
// go; the outermost keeps its pin.
TEST_F(DeleteObjectTest, TheComponentsItEmptiesGoWithItAndComeBackOnUndo)
{
    auto innermost = std::make_unique<ComplexObject>(0, 0);
    innermost->AddMember(Pin(5, 5));
    BoardObject* member = innermost->Members()->Front();
    auto middle = std::make_unique<ComplexObject>(0, 0);
    middle->AddMember(std::move(innermost));
    auto outer = std::make_unique<ComplexObject>(0, 0);
    outer->AddMember(Pin(7, 7));
    outer->AddMember(std::move(middle));
    ComplexObject* outermost = outer.get();
    board.Add(std::move(outer));
    board.Add(Pin(9, 9));
    const std::string before = Written(board);

    {
        const EditStep step("Delete");
        DeleteObject(*member);
    }
    const std::string after = Written(board);
    EXPECT_EQ(after, "pin {\n LEVEL 3\nposition 9 9 10 10 5\n}\n"
                     "complex {\n LEVEL 3\nposition 0 0\n"
                     "pin {\n LEVEL 3\nposition 7 7 10 10 5\n}\n"
                     "}\n");
    EXPECT_EQ(Written(*outermost->Members()), "pin {\n LEVEL 3\nposition 7 7 10 10 5\n}\n");
    EXPECT_EQ(board.Check(), "");

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Written(board), before);
    EXPECT_EQ(board.Check(), "");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Written(board), after);
    EXPECT_EQ(board.Check(), "");
}

TEST_F(DeleteObjectTest, AnObjectTheBoardDoesNotHoldChangesNothing)
{
    board.Add(Pin(9, 9));
    PinObject stranger(0, 0, 0, 0, 0);
    DeleteObject(stranger);
    EXPECT_EQ(Written(board), "pin {\n LEVEL 3\nposition 9 9 10 10 5\n}\n");
    EXPECT_EQ(history.UndoCount(), 0u);
}

}  // namespace
