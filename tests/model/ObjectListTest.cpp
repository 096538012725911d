// The list: order, removal, the rectangle operations and their walk, and teardown of
// large and deeply nested boards.
#include <algorithm>
#include <iterator>
#include <vector>
#include <memory>

#include "history/BoardEdits.h"
#include "model/ComplexObject.h"
#include "model/ComponentNesting.h"
#include "model/ConicObject.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/model/ModelFixture.h"

namespace {

using Lists = ModelTest;

std::unique_ptr<BoardObject> Pin(std::int16_t x, std::int16_t y, std::int16_t layer = 3)
{
    auto pin = std::make_unique<PinObject>(x, y, 10, 10, 5);
    pin->SetLayer(layer);
    return pin;
}

TEST_F(Lists, WritesNewestFirst)
{
    board.Add(Pin(1, 0));
    board.Add(Pin(2, 0));
    board.Add(Pin(3, 0));
    EXPECT_EQ(Records(board), "pin {\n LEVEL 3\nposition 3 0 10 10 5\n}\n"
                              "pin {\n LEVEL 3\nposition 2 0 10 10 5\n}\n"
                              "pin {\n LEVEL 3\nposition 1 0 10 10 5\n}\n");
}

// A hundred pins at x = 1 to 100 (the front holds x = 100, place 0), cut into runs of about
// 32: places at the ends of runs, in the middle and past the end. What is taken comes in
// list order, the rest keeps its order, and the index stays right. PlacesInside gives the
// places of the pins a rectangle holds: x from 40 to 72 holds the boxes (x +- 10) of the
// pins at x = 50 to 62, at places 50 down to 38; x from 0 to 30 holds the pins at x = 10
// to 20, at places 90 down to 80, after runs the rectangle cannot meet (x = 100 to 65).
TEST_F(Lists, TakeAtTakesTheObjectsAtTheirPlacesAcrossRuns)
{
    struct Case {
        std::vector<std::size_t> places;
        std::vector<int> takenX;  // worked out: place p holds the pin at x = 100 - p
    };
    const Case cases[] = {
        {{0}, {100}},
        {{31, 32, 33}, {69, 68, 67}},
        {{0, 63, 64, 99}, {100, 37, 36, 1}},
        {{50, 150}, {50}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ObjectList list;
        for (std::int16_t x = 1; x <= 100; ++x) list.Add(Pin(x, 0));
        const std::vector<std::unique_ptr<BoardObject>> taken = list.TakeAt(c.places);
        std::vector<int> takenX;
        for (const auto& object : taken) takenX.push_back(object->Bounds().left + 10);
        EXPECT_EQ(takenX, c.takenX);
        int expectedX = 100;
        for (const BoardObject& object : list) {
            while (std::find(c.takenX.begin(), c.takenX.end(), expectedX) != c.takenX.end()) --expectedX;
            EXPECT_EQ(object.Bounds().left + 10, expectedX);
            --expectedX;
        }
        EXPECT_EQ(Count(list), 100u - c.takenX.size());
        EXPECT_EQ(list.Check(), "");
    }
    ObjectList list;
    for (std::int16_t x = 1; x <= 100; ++x) list.Add(Pin(x, 0));
    EXPECT_EQ(list.PlacesInside(40, -20, 72, 20), (std::vector<std::size_t>{38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}));
    EXPECT_EQ(list.PlacesInside(0, -20, 30, 20), (std::vector<std::size_t>{80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
}

TEST_F(Lists, RemoveHandsBackTheObjectOrNothing)
{
    board.Add(Pin(1, 0));
    BoardObject* first = board.Front();
    board.Add(Pin(2, 0));
    PinObject stranger(0, 0, 0, 0, 0);

    EXPECT_EQ(board.Remove(&stranger), nullptr);
    EXPECT_EQ(Count(board), 2u);
    std::unique_ptr<BoardObject> taken = board.Remove(first);
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(Count(board), 1u);
    board.Add(std::move(taken));  // another list (here the same) can take it over
    EXPECT_EQ(board.Front(), first);
    EXPECT_EQ(Count(board), 2u);
}

// The way to a member of a component in a component names, level by level, the list, the
// object before it there and what lies there; taking the member off at the end of the way
// leaves the rest in their order.
TEST_F(Lists, PathToNamesEachLevelAndRemoveAtTakesTheMemberAtItsEnd)
{
    auto outer = std::make_unique<ComplexObject>(0, 0);
    auto inner = std::make_unique<ComplexObject>(0, 0);
    inner->AddMember(Pin(6, 6));
    inner->AddMember(Pin(5, 5));
    BoardObject* member = &*std::next(inner->Members()->begin());  // the pin at (6, 6)
    BoardObject* before = inner->Members()->Front();
    ComplexObject* innerComponent = inner.get();
    outer->AddMember(std::move(inner));
    ComplexObject* outerComponent = outer.get();
    board.Add(std::move(outer));
    board.Add(Pin(9, 9));
    BoardObject* newest = board.Front();

    EXPECT_EQ(board.Remove(member), nullptr);
    const std::vector<ObjectList::Step> path = board.PathTo(*member);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].list, &board);
    EXPECT_EQ(path[0].previous, newest);
    EXPECT_EQ(path[0].object, outerComponent);
    EXPECT_EQ(path[1].list, outerComponent->Members());
    EXPECT_EQ(path[1].previous, nullptr);
    EXPECT_EQ(path[1].object, innerComponent);
    EXPECT_EQ(path[2].list, innerComponent->Members());
    EXPECT_EQ(path[2].previous, before);
    EXPECT_EQ(path[2].object, member);

    std::unique_ptr<BoardObject> taken = board.RemoveAt(path);
    EXPECT_EQ(taken.get(), member);
    EXPECT_EQ(Records(*innerComponent->Members()), "pin {\n LEVEL 3\nposition 5 5 10 10 5\n}\n");
    EXPECT_TRUE(board.PathTo(*member).empty());
    EXPECT_EQ(board.RemoveAt({}), nullptr);
    EXPECT_EQ(board.Check(), "");
}

// The deepest branch counts, wherever it lies among shallower ones.
TEST_F(Lists, ComponentNestingIsTheDeepestChainOfComponents)
{
    EXPECT_EQ(ComponentNesting(board), 0);
    board.Add(Pin(1, 1));
    EXPECT_EQ(ComponentNesting(board), 0);
    board.Add(std::make_unique<ComplexObject>(0, 0));
    EXPECT_EQ(ComponentNesting(board), 1);

    auto inner = std::make_unique<ComplexObject>(0, 0);
    inner->AddMember(std::make_unique<ComplexObject>(0, 0));
    auto outer = std::make_unique<ComplexObject>(0, 0);
    outer->AddMember(std::move(inner));
    outer->AddMember(Pin(2, 2));
    board.InsertAfter(nullptr, std::move(outer));
    board.Add(std::make_unique<ComplexObject>(0, 0));
    EXPECT_EQ(ComponentNesting(board), 3);
}

TEST_F(Lists, RectangleCornersMayComeInEitherOrder)
{
    for (int corners = 0; corners < 4; ++corners) {
        ObjectList list;
        list.Add(Pin(50, 50));     // box (40, 40) - (60, 60): inside
        list.Add(Pin(95, 50));     // box reaches 105: outside
        const std::int16_t x1 = corners & 1 ? 100 : 0;
        const std::int16_t y1 = corners & 2 ? 100 : 0;
        list.TakeAt(list.PlacesInside(x1, y1, static_cast<std::int16_t>(100 - x1), static_cast<std::int16_t>(100 - y1)));
        EXPECT_EQ(Records(list), "pin {\n LEVEL 3\nposition 95 50 10 10 5\n}\n") << "corners " << corners;
    }
}

// A box that ends exactly on an edge is inside; one unit beyond any edge is not.
TEST_F(Lists, BoxOnTheEdgeIsInsideAndOneUnitOutIsNot)
{
    struct Row {
        std::int16_t x;
        std::int16_t y;
        bool selected;
    };
    const Row rows[] = {
        {10, 10, true}, {90, 90, true}, {9, 50, false}, {50, 9, false}, {91, 50, false}, {50, 91, false},
    };
    for (const Row& row : rows) {
        ObjectList list;
        list.Add(Pin(row.x, row.y));
        EXPECT_EQ(list.HighlightInside(0, 0, 100, 100) != nullptr, row.selected) << row.x << ", " << row.y;
    }
}

TEST_F(Lists, HiddenLayersAreLeftAlone)
{
    board.Add(Pin(50, 50, 2));
    VisibleLayers = static_cast<std::uint16_t>(~(1u << 2));
    const std::string before = Records(board);

    EXPECT_EQ(board.HighlightInside(0, 0, 100, 100), nullptr);
    EXPECT_EQ(board.MoveInside(0, 0, 100, 100, 5, 5), nullptr);
    EXPECT_EQ(board.CopyInside(0, 0, 100, 100, 5, 5), nullptr);
    board.RotateInside(0, 0, 100, 100, 0, 0);
    EXPECT_TRUE(board.PlacesInside(0, 0, 100, 100).empty());
    EXPECT_EQ(Records(board), before);
}

// Copies go to the front, and the walk has already passed it: nothing is copied twice.
TEST_F(Lists, CopyInsideCopiesEachObjectOnceExceptConics)
{
    board.Add(Pin(10, 10));
    board.Add(std::make_unique<ConicObject>(20, 20, 5));
    board.Add(std::make_unique<VectorObject>(0, 0, 30, 30));
    BoardObject* oldest = &*std::next(board.begin(), 2);
    EXPECT_EQ(board.CopyInside(0, 0, 16000, 11600, 0, 0), oldest);
    EXPECT_EQ(Count(board), 5u);
}

TEST_F(Lists, MoveAndRotateInsideActOnEverySelectedObject)
{
    board.Add(Pin(10, 10));
    board.Add(Pin(20, 20));
    board.Add(Pin(500, 500));  // outside
    EXPECT_EQ(board.MoveInside(0, 0, 100, 100, 100, 0), &*std::next(board.begin(), 2));
    board.RotateInside(100, 0, 200, 100, TurnAbout(0, 0).a, TurnAbout(0, 0).b);
    EXPECT_EQ(Records(board), "pin {\n LEVEL 3\nposition 500 500 10 10 5\n}\n"
                              "pin {\n LEVEL 3\nposition -20 120 10 10 5\n}\n"
                              "pin {\n LEVEL 3\nposition -10 110 10 10 5\n}\n");
}

TEST_F(Lists, DeleteBlockErasesWhatItDeletesUnlessTheViewIsRepaintedAfter)
{
    for (const bool eraseEach : {true, false}) {
        board.Add(std::make_unique<PinObject>(2000, 2000, 300, 300, 100));
        board.DrawAll();
        const int lit = LitPixels();
        EXPECT_GT(lit, 0);
        DeleteBlock(0, 0, 16000, 11600, eraseEach);
        EXPECT_TRUE(board.Empty());
        EXPECT_EQ(LitPixels(), eraseEach ? 0 : lit);
    }
}

TEST_F(Lists, OperationsOnAnEmptyListReturnNone)
{
    EXPECT_EQ(board.HighlightInside(0, 0, 100, 100), nullptr);
    EXPECT_EQ(board.UnhighlightInside(0, 0, 100, 100), nullptr);
    EXPECT_EQ(board.CopyInside(0, 0, 100, 100, 1, 1), nullptr);
    EXPECT_EQ(board.MoveInside(0, 0, 100, 100, 1, 1), nullptr);
    EXPECT_EQ(board.EditAt(0, 0), nullptr);
}

// --- Size and teardown -----------------------------------------------------------------------

// A plain object and its place in a list are one heap block of at most 64 bytes.
TEST(ObjectSize, PlainObjectsFitIn64BytesWithTheirLink)
{
    EXPECT_LE(sizeof(VectorObject), 64u);
    EXPECT_LE(sizeof(TraceObject), 64u);
    EXPECT_LE(sizeof(PinObject), 64u);
}

// An object with no figure that counts how many of its kind were destroyed.
struct Counted : BoardObject {
    Counted() : BoardObject(ObjectKind::Vector) {}
    ~Counted() override { ++destroyed; }
    static inline int destroyed = 0;
};

// A teardown that recursed along the list would overflow the stack and crash (under the
// sanitizers as well); one that stopped early would leave objects behind.
TEST(Teardown, LongListIsDestroyedWithoutRecursion)
{
    Counted::destroyed = 0;
    {
        ObjectList list;
        for (int i = 0; i < 200000; ++i) list.Add(std::make_unique<Counted>());
    }
    EXPECT_EQ(Counted::destroyed, 200000);
}

TEST(Teardown, DeepNestingIsDestroyedWithoutRecursion)
{
    auto component = std::make_unique<ComplexObject>(0, 0);
    for (int depth = 0; depth < 10000; ++depth) {
        auto outer = std::make_unique<ComplexObject>(0, 0);
        outer->AddMember(std::make_unique<VectorObject>(0, 0, 1, 1));
        outer->AddMember(std::move(component));
        component = std::move(outer);
    }
    ObjectList list;
    list.Add(std::move(component));
    BoardObject* deepest = list.Front();
    while (ObjectList* members = deepest->Members()) {
        if (members->Empty()) break;
        deepest = members->Front();
    }
    EXPECT_EQ(list.RemoveAt(list.PathTo(*deepest)).get(), deepest);
}

}  // namespace
