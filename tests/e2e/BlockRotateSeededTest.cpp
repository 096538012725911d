// Block Rotate on random blocks, driven headless: every kind of object (pads whose outer
// and second diameters differ, texts in every direction, components nested in components,
// conics) lies inside a rectangle, a few others lie far outside it. The block is turned
// four times about one point; after each turn the board must be the block turned that
// often by the rule (x, y) -> (cx - (y - cy), cy + (x - cx)), and after the fourth it is
// the board as loaded, the objects outside untouched throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/EditSession.h"

namespace {

using namespace edit_test;

enum class Kind { Vector, Trace, Pin, Text, Conic, Complex };

// An object as this test describes it, apart from the program's own classes.
struct Item {
    Kind kind = Kind::Vector;
    int layer = 0;
    Point a{0, 0};  // an end, the centre, the anchor or the reference point
    Point b{0, 0};  // the other end
    int width = 0;
    int outer = 0, second = 0, inner = 0;
    int radius = 0;
    int size = 0, direction = 0;
    std::string text;
    std::vector<Item> members;
};

struct Box {
    int left, bottom, right, top;

    bool Within(const Box& outer) const
    {
        return left >= outer.left && bottom >= outer.bottom && right <= outer.right && top <= outer.top;
    }
};

Box Around(Point p, int halfWidth, int halfHeight)
{
    return {p.x - halfWidth, p.y - halfHeight, p.x + halfWidth, p.y + halfHeight};
}

// The box a rectangle selection tests: ends of lines, pads by their outer and second
// diameters as half-extents, texts by their run in their direction, components by their
// members.
Box BoxOf(const Item& item)
{
    switch (item.kind) {
    case Kind::Vector:
    case Kind::Trace:
        return {std::min(item.a.x, item.b.x), std::min(item.a.y, item.b.y), std::max(item.a.x, item.b.x),
                std::max(item.a.y, item.b.y)};
    case Kind::Pin: return Around(item.a, item.outer, item.second);
    case Kind::Conic: return Around(item.a, item.radius, item.radius);
    case Kind::Text: {
        const int run = static_cast<int>(item.text.size()) * item.size;
        const int s = item.size;
        const Point p = item.a;
        switch (item.direction) {
        case 1: return {p.x - s, p.y, p.x, p.y + run};
        case 2: return {p.x - run, p.y - s, p.x, p.y};
        case 3: return {p.x, p.y - run, p.x + s, p.y};
        default: return {p.x, p.y, p.x + run, p.y + s};
        }
    }
    case Kind::Complex: {
        Box box = BoxOf(item.members.front());
        for (const Item& member : item.members) {
            const Box m = BoxOf(member);
            box = {std::min(box.left, m.left), std::min(box.bottom, m.bottom), std::max(box.right, m.right),
                   std::max(box.top, m.top)};
        }
        return box;
    }
    }
    return {};
}

// A quarter turn counterclockwise about the centre. Conics stay where they are.
Point Turned(Point p, Point centre)
{
    return {centre.x - (p.y - centre.y), centre.y + (p.x - centre.x)};
}

Item Turned(Item item, Point centre)
{
    if (item.kind == Kind::Conic) return item;
    item.a = Turned(item.a, centre);
    item.b = Turned(item.b, centre);
    if (item.kind == Kind::Text) item.direction = (item.direction + 1) % 4;
    for (Item& member : item.members) member = Turned(member, centre);
    return item;
}

// --- Board files ------------------------------------------------------------------------------

std::string RecordOf(const Item& item, bool asSaved);

// The records of the items in the order given; as saved, the order of every list is the
// reverse (reading puts each record in front) and conics are left out (they are not saved).
std::string RecordsOf(const std::vector<Item>& items, bool asSaved)
{
    std::string text;
    for (const Item& item : items) {
        text = asSaved ? RecordOf(item, asSaved) + text : text + RecordOf(item, asSaved);
    }
    return text;
}

std::string RecordOf(const Item& item, bool asSaved)
{
    const std::string position = "position " + Numbers({item.a.x, item.a.y});
    switch (item.kind) {
    case Kind::Vector: return Vector(item.layer, item.a, item.b);
    case Kind::Trace: return Trace(item.layer, item.a, item.b, item.width);
    case Kind::Pin:
        return Record("pin", item.layer, position + " " + Numbers({item.outer, item.second, item.inner}) + "\n");
    case Kind::Text: return Text(item.layer, item.a, item.size, item.direction, item.text);
    case Kind::Conic:
        return asSaved ? "" : Record("conic", item.layer, position + " " + std::to_string(item.radius) + "\n");
    case Kind::Complex: return Record("complex", item.layer, position + "\n" + RecordsOf(item.members, asSaved));
    }
    return "";
}

std::string LoadedFile(const std::vector<Item>& items)
{
    return RecordsOf(items, false) + "QUIT\n";
}

std::string SavedFile(const std::vector<Item>& items)
{
    return FileText(RecordsOf(items, true) + "QUIT\n");
}

// --- Random blocks ----------------------------------------------------------------------------

class BlockMaker {
public:
    explicit BlockMaker(unsigned seed) : random_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int Steps(int low, int high, int step) { return Between(low / step, high / step) * step; }
    int OneOf(const std::vector<int>& choices)
    {
        return choices[static_cast<std::size_t>(Between(0, static_cast<int>(choices.size()) - 1))];
    }

    // A point whose box of the given half-extents lies inside `area`; a third of the time
    // the box touches one of its edges.
    Point PlaceIn(const Box& area, int halfWidth, int halfHeight)
    {
        Point p{Between(area.left + halfWidth, area.right - halfWidth),
                Between(area.bottom + halfHeight, area.top - halfHeight)};
        switch (Between(0, 5)) {
        case 0: p.x = area.left + halfWidth; break;
        case 1: p.x = area.right - halfWidth; break;
        case 2: p.y = area.top - halfHeight; break;
        default: break;
        }
        return p;
    }

    // An object of a random kind whose box lies inside `area`; components up to `depth`
    // levels deep.
    Item MakeIn(const Box& area, int depth)
    {
        Item item;
        item.layer = Between(0, 7);
        const int last = depth > 0 ? static_cast<int>(Kind::Complex) : static_cast<int>(Kind::Conic);
        item.kind = static_cast<Kind>(Between(0, last));
        switch (item.kind) {
        case Kind::Vector:
        case Kind::Trace:
            item.a = PlaceIn(area, 0, 0);
            item.b = PlaceIn(area, 0, 0);
            item.width = OneOf({0, 12, 30, 100});
            break;
        case Kind::Pin:
            item.outer = OneOf({0, 30, 60, 100, 200});
            item.second = OneOf({0, 30, 60, 150});
            item.inner = OneOf({0, 30, item.outer});
            item.a = PlaceIn(area, item.outer, item.second);
            break;
        case Kind::Conic:
            item.radius = OneOf({0, 40, 120});
            item.a = PlaceIn(area, item.radius, item.radius);
            break;
        case Kind::Text: {
            item.size = OneOf({40, 60, 100});
            item.direction = Between(0, 3);
            for (int i = Between(1, 3); i > 0; --i) item.text += static_cast<char>('A' + Between(0, 25));
            item.a = {area.left, area.bottom};
            const Box box = BoxOf(item);  // the text at the lower-left corner, moved within the area
            const Point at = PlaceIn({area.left, area.bottom, area.right - (box.right - box.left),
                                      area.top - (box.top - box.bottom)},
                                     0, 0);
            item.a = {item.a.x + at.x - box.left, item.a.y + at.y - box.bottom};
            break;
        }
        case Kind::Complex:
            item.a = PlaceIn(area, 0, 0);
            for (int i = Between(1, 3); i > 0; --i) item.members.push_back(MakeIn(area, depth - 1));
            break;
        }
        return item;
    }

private:
    std::mt19937 random_;
};

// The rectangle lies within (1800, 1800) - (2600, 2600) and the centre inside it, so every
// turned point stays within (1000, 1000) - (3400, 3400); the widest pad reaches 200 past
// that. The objects outside lie beyond x = 4000.
struct Scenario {
    Box rectangle;
    Point centre;
    std::vector<Item> block;
    std::vector<Item> outside;
};

Scenario MakeScenario(unsigned seed)
{
    BlockMaker maker(seed);
    Scenario scenario;
    const int left = maker.Steps(1800, 2000, 50);
    const int bottom = maker.Steps(1800, 2000, 50);
    scenario.rectangle = {left, bottom, left + maker.Steps(400, 600, 50), bottom + maker.Steps(400, 600, 50)};
    const Box& r = scenario.rectangle;
    scenario.centre = {maker.Steps(r.left, r.right, 50), maker.Steps(r.bottom, r.top, 50)};
    for (int i = maker.Between(6, 12); i > 0; --i) scenario.block.push_back(maker.MakeIn(r, 2));
    for (int i = 0; i < 3; ++i) scenario.outside.push_back(maker.MakeIn({4000, 1000, 5000, 3000}, 1));
    return scenario;
}

std::vector<Item> BoardAfter(const Scenario& scenario, int turns)
{
    std::vector<Item> board = scenario.outside;
    for (Item item : scenario.block) {
        for (int turn = 0; turn < turns; ++turn) item = Turned(item, scenario.centre);
        board.push_back(item);
    }
    return board;
}

class BlockRotateSeeded : public testing::TestWithParam<unsigned> {};

TEST_P(BlockRotateSeeded, FourTurnsOfARandomBlockGiveBackTheBoardExactly)
{
    const Scenario scenario = MakeScenario(GetParam());
    for (const Item& item : scenario.block) ASSERT_TRUE(BoxOf(item).Within(scenario.rectangle));

    EditSession program(LoadedFile(BoardAfter(scenario, 0)));
    program.Edit("Block ~Rotate");
    const Box& r = scenario.rectangle;
    program.Click({r.left, r.bottom});
    program.MoveTo(r.right, r.top);
    program.Click({r.right, r.top});
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_EQ(program.StatusText(), "Rotate About: ") << "turn " << turn;
        program.Click(scenario.centre);
        EXPECT_EQ(BoardFileNow(), SavedFile(BoardAfter(scenario, turn))) << "after turn " << turn;
    }
    program.Right({3900, 100});
    EXPECT_EQ(program.StatusText(), " Ready.");
    EXPECT_EQ(BoardFileNow(), SavedFile(BoardAfter(scenario, 0)));
}

INSTANTIATE_TEST_SUITE_P(BlockCommands, BlockRotateSeeded, testing::Range(1u, 13u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
