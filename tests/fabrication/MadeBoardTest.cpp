// The board as a house makes it: which pin becomes what on which layer, holes drilled once,
// strokes on their layers; and the checks of a made board (copper, outline, its closing,
// pads without a ring).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "fabrication/BoardChecks.h"
#include "fabrication/MadeBoard.h"
#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

// Narrows the layer to int16_t before setting it, so the int arguments of every helper below must
// fit in -32768..32767. The unique_ptr of the concrete type converts to one of BoardObject on
// return.
template <class Object>
std::unique_ptr<BoardObject> On(int layer, std::unique_ptr<Object> object)
{
    object->SetLayer(static_cast<std::int16_t>(layer));
    return object;
}

// Passes outer, second and inner to PinObject in that order. The second size never reaches PadAt,
// so the tests compare only the outer size and the hole.
std::unique_ptr<BoardObject> Pin(int layer, int x, int y, int outer, int second, int inner)
{
    using S = std::int16_t;
    return On(layer, std::make_unique<PinObject>(S(x), S(y), S(outer), S(second), S(inner)));
}

// The width is set after construction and is what a made trace stroke carries as its size; for
// example, width 12 gives a stroke of size 12.
std::unique_ptr<BoardObject> Trace(int layer, int x1, int y1, int x2, int y2, int width)
{
    using S = std::int16_t;
    auto trace = std::make_unique<TraceObject>(S(x1), S(y1), S(x2), S(y2));
    trace->SetWidth(S(width));
    return On(layer, std::move(trace));
}

std::unique_ptr<BoardObject> Line(int layer, int x1, int y1, int x2, int y2)
{
    using S = std::int16_t;
    return On(layer, std::make_unique<VectorObject>(S(x1), S(y1), S(x2), S(y2)));
}

// Gives the text and size both to the constructor and to SetText; the size becomes the size of
// each stroke the text makes on a made layer.
std::unique_ptr<BoardObject> Text(int layer, int x, int y, const char* text, int size)
{
    using S = std::int16_t;
    auto object = std::make_unique<TextObject>(S(x), S(y), text, S(size));
    object->SetText(text, S(size), 0);
    return On(layer, std::move(object));
}

// The component sits at 0,0, so its members' coordinates come out unshifted. Its own layer is set
// only after the members are moved in.
std::unique_ptr<BoardObject> Component(int layer, std::vector<std::unique_ptr<BoardObject>> members)
{
    auto component = std::make_unique<ComplexObject>(0, 0);
    for (auto& member : members) component->AddMember(std::move(member));
    return On(layer, std::move(component));
}

// A Pad or Hole flattened into plain values. A hole is stored with outer 0 and its diameter as
// hole.
struct PadAt {
    double x, y;
    int outer, hole;
    bool operator==(const PadAt&) const = default;
    // Orders by x, then y, then outer, then hole. Sorting with it makes the expectations
    // independent of the order in which MadeBoard lists pads.
    bool operator<(const PadAt& other) const
    {
        return std::tie(x, y, outer, hole) < std::tie(other.x, other.y, other.outer, other.hole);
    }
};

std::vector<PadAt> PadsOf(const std::vector<Pad>& pads)
{
    std::vector<PadAt> found;
    // Pad.outer and Pad.hole are copied as they are; a surface pad therefore shows hole 0.
    for (const Pad& pad : pads) found.push_back({pad.centre.x, pad.centre.y, pad.outer, pad.hole});
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<PadAt> HolesOf(const std::vector<Hole>& holes)
{
    std::vector<PadAt> found;
    // Outer is always 0, so {500,300,0,30} is a hole 30 across at 500,300.
    for (const Hole& hole : holes) found.push_back({hole.centre.x, hole.centre.y, 0, hole.diameter});
    std::sort(found.begin(), found.end());
    return found;
}

// A stack that fails to parse is recorded as a non-fatal failure with the parser's message. The
// default stack is then used so the rest of the test still runs.
LayerStack StackOf(const char* text)
{
    std::string error;
    std::optional<LayerStack> stack = LayerStack::Parse(text, error);
    EXPECT_TRUE(stack) << error;
    return stack ? *stack : LayerStack::Default();
}

// One line per layer, as "number role": copper on 1, 3, 4 and 2, with the legend on 6.
constexpr const char* kFourLayers = "1 top-copper\n3 inner-copper\n4 inner-copper\n2 bottom-copper\n6 top-legend\n";

struct PlatedCase {
    const char* name;
    const char* stack;  // none: the default
    int drawnOn;
};

// Wherever a plated pad is drawn, every copper layer has it and it is drilled once.
const PlatedCase kPlatedCases[] = {
    {"drawn on the top copper", nullptr, 1},
    {"drawn on the bottom copper", nullptr, 2},
    {"drawn on the legend", nullptr, 6},
    {"drawn on the outline", nullptr, 7},
    {"drawn on a documentation layer, where it also stays", nullptr, 12},
    {"on every layer of a four-layer board", kFourLayers, 3},
    {"on the one layer of a single-sided board", "2 bottom-copper\n", 5},
};

// For each case the single pin at 500,300 (outer 60, hole 30) must appear on every copper layer of
// the stack. It must also appear once among the through pads and once as a plated hole, with no
// non-plated holes at all.
TEST(MadeBoard, APlatedPadIsOnEveryCopperLayerWhereverItIsDrawn)
{
    for (const PlatedCase& plated : kPlatedCases) {
        SCOPED_TRACE(plated.name);
        const LayerStack stack = plated.stack ? StackOf(plated.stack) : LayerStack::Default();
        ObjectList board;
        board.Add(Pin(plated.drawnOn, 500, 300, 60, 60, 30));
        const MadeBoard made = MakeBoard(board, stack);

        const std::vector<PadAt> one = {{500, 300, 60, 30}};
        for (const int layer : stack.CopperLayers()) EXPECT_EQ(PadsOf(made.FiguresOf(layer).pads), one) << layer;
        EXPECT_EQ(PadsOf(made.throughPads), one);
        EXPECT_EQ(HolesOf(made.PlatedHoles()), (std::vector<PadAt>{{500, 300, 0, 30}}));
        EXPECT_TRUE(made.nonPlatedHoles.empty());
        // Off copper, the drawn pin survives only on a layer whose role is Documentation. On the
        // legend or the outline it leaves no pad behind.
        const bool staysDrawn = stack.RoleOf(plated.drawnOn) == LayerRole::Documentation;
        if (!stack.IsCopper(plated.drawnOn)) {
            EXPECT_EQ(PadsOf(made.FiguresOf(plated.drawnOn).pads), staysDrawn ? one : std::vector<PadAt>{});
        }
    }
}

TEST(MadeBoard, PinsSharingACentreAreDrilledOnce)
{
    ObjectList board;
    board.Add(Pin(1, 100, 100, 60, 60, 30));  // the same pad drawn on both sides,
    board.Add(Pin(2, 100, 100, 80, 80, 35));  // larger below,
    board.Add(Component(1, {}));
    // The static_cast relies on Front() returning the component just added; the pin goes in as its
    // member.
    static_cast<ComplexObject*>(board.Front())->AddMember(Pin(1, 100, 100, 60, 60, 30));  // and in a component
    board.Add(Pin(7, 100, 100, 40, 40, 40));  // a bare hole where the plated one is
    board.Add(Pin(7, 300, 100, 40, 40, 40));  // a bare hole drawn twice, once larger
    board.Add(Pin(6, 300, 100, 50, 50, 50));
    board.Add(Pin(1, 500, 100, 60, 60, 30));  // a plated pad elsewhere
    const MadeBoard made = MakeBoard(board, LayerStack::Default());

    // At 100,100 the pins of 60/30, 80/35 and the component's 60/30 merge into one through pad
    // with the larger 80/35. The bare 40 hole there adds nothing further. At 300,100 the two bare
    // holes of 40 and 50 become one non-plated hole of 50.
    const std::vector<PadAt> through = {{100, 100, 80, 35}, {500, 100, 60, 30}};
    EXPECT_EQ(PadsOf(made.throughPads), through);
    EXPECT_EQ(PadsOf(made.FiguresOf(1).pads), through);
    EXPECT_EQ(PadsOf(made.FiguresOf(2).pads), through);
    EXPECT_EQ(HolesOf(made.nonPlatedHoles), (std::vector<PadAt>{{300, 100, 0, 50}}));
}

TEST(MadeBoard, SurfacePadsStayOnTheirOwnLayerAndMarkersMakeNothing)
{
    ObjectList board;
    board.Add(Pin(2, 10, 10, 50, 30, 0));   // a surface pad on the bottom copper
    board.Add(Pin(6, 20, 20, 40, 40, 0));   // on the legend: printed
    board.Add(Pin(3, 30, 30, 40, 40, 0));   // on a documentation layer: stays as drawn
    board.Add(Pin(7, 40, 40, 40, 40, 0));   // on the outline: not made
    board.Add(Pin(1, 50, 50, 0, 0, 30));    // a marker, whatever its inner diameter
    board.Add(Pin(1, 60, 60, 0, 5, 0));     // a pad of no size
    board.Add(Pin(16, 70, 70, 60, 60, 30)); // a layer that is never made
    board.Add(Pin(-1, 80, 80, 40, 40, 40));
    const MadeBoard made = MakeBoard(board, LayerStack::Default());

    // Pins with inner 0 stay only on their own layer, keeping their outer size with hole 0. On the
    // bottom copper, outer 50 gives {10,10,50,0}.
    EXPECT_EQ(PadsOf(made.FiguresOf(2).pads), (std::vector<PadAt>{{10, 10, 50, 0}}));
    EXPECT_EQ(PadsOf(made.FiguresOf(6).pads), (std::vector<PadAt>{{20, 20, 40, 0}}));
    EXPECT_EQ(PadsOf(made.FiguresOf(3).pads), (std::vector<PadAt>{{30, 30, 40, 0}}));
    // Layer 1 stays empty because both pins drawn there (outer 0 with inner 30, and outer 0 with
    // second 5) make nothing.
    EXPECT_TRUE(made.FiguresOf(1).Empty());
    EXPECT_TRUE(made.FiguresOf(7).Empty());
    // The pins on layers 16 and -1 yield neither through pads nor holes.
    EXPECT_TRUE(made.throughPads.empty());
    EXPECT_TRUE(made.nonPlatedHoles.empty());
}

TEST(MadeBoard, StrokesStayOnTheirLayersAndTextsLeaveTheOutline)
{
    ObjectList board;
    board.Add(Trace(1, 0, 0, 100, 0, 12));
    board.Add(Line(7, 0, 0, 0, 100));
    board.Add(Text(7, 10, 10, "X", 50));
    board.Add(Text(6, 10, 10, "I", 60));
    board.Add(Component(2, {}));
    // Front() is again the component added just above.
    static_cast<ComplexObject*>(board.Front())->AddMember(Trace(2, 5, 5, 5, 50, 20));
    board.Add(Line(16, 0, 0, 5, 5));
    const MadeBoard made = MakeBoard(board, LayerStack::Default());

    // The trace keeps its kind and its width (12) as the stroke size.
    ASSERT_EQ(made.FiguresOf(1).strokes.size(), 1u);
    EXPECT_EQ(made.FiguresOf(1).strokes[0].kind, StrokeKind::Trace);
    EXPECT_EQ(made.FiguresOf(1).strokes[0].size, 12);
    ASSERT_EQ(made.FiguresOf(7).strokes.size(), 1u) << "the line; the text's strokes are left out";
    EXPECT_EQ(made.FiguresOf(7).strokes[0].kind, StrokeKind::Line);
    // The legend text turns into Text strokes, each carrying the text's size of 60.
    ASSERT_FALSE(made.FiguresOf(6).strokes.empty());
    for (const Stroke& stroke : made.FiguresOf(6).strokes) {
        EXPECT_EQ(stroke.kind, StrokeKind::Text);
        EXPECT_EQ(stroke.size, 60);
    }
    ASSERT_EQ(made.FiguresOf(2).strokes.size(), 1u) << "the component's member";
    // The component sits at 0,0, so the member's end at y 50 comes through unchanged.
    EXPECT_EQ(made.FiguresOf(2).strokes[0].to.y, 50);
    EXPECT_FALSE(made.layers.contains(16));
}

// Each line is x1, y1, x2, y2 drawn on layer 7. openEnds lists the expected free ends in the order
// OpenOutlineEnds returns them.
struct OutlineCase {
    const char* name;
    std::vector<std::array<int, 4>> lines;
    std::vector<std::pair<double, double>> openEnds;
};

// An end counts as closed when another line end lies at the same point. Two lines at the same
// place drawn in opposite directions close each other; a line of no length closes on itself. In
// the stray-line case, only -20,-20 stays open.
const OutlineCase kOutlineCases[] = {
    {"a closed rectangle", {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 0}}, {}},
    {"the same, its lines drawn either way round",
     {{100, 0, 0, 0}, {100, 0, 100, 50}, {0, 50, 100, 50}, {0, 50, 0, 0}},
     {}},
    {"a rectangle with a closed cut-out",
     {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 0}, {10, 10, 20, 10}, {20, 10, 10, 20},
      {10, 20, 10, 10}},
     {}},
    {"one side missing", {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}}, {{0, 0}, {0, 50}}},
    {"a side stopping short of its corner",
     {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 1}},
     {{0, 0}, {0, 1}}},
    {"a stray line from a corner", {{0, 0, 100, 0}, {100, 0, 0, 0}, {0, 0, -20, -20}}, {{-20, -20}}},
    {"a line of no length alone", {{5, 5, 5, 5}}, {}},
    {"no outline at all", {}, {}},
};

TEST(BoardChecks, AnOutlineIsOpenWhereALineEndMeetsNoOther)
{
    for (const OutlineCase& outline : kOutlineCases) {
        SCOPED_TRACE(outline.name);
        ObjectList board;
        for (const auto& [x1, y1, x2, y2] : outline.lines) board.Add(Line(7, x1, y1, x2, y2));
        std::vector<std::pair<double, double>> open;
        // The ends are compared unsorted, so their order is part of the expectation.
        for (const StrokePoint end : OpenOutlineEnds(MakeBoard(board, LayerStack::Default()))) {
            open.emplace_back(end.x, end.y);
        }
        EXPECT_EQ(open, outline.openEnds);
    }
}

// Traces drawn on the outline layer count as outline alongside the line. They close a triangle
// with x from -10 to 300 and y from 0 to 200.
TEST(BoardChecks, TracesOnTheOutlineCountAndGiveTheBoardsBox)
{
    ObjectList board;
    board.Add(Trace(7, -10, 0, 300, 0, 8));
    board.Add(Trace(7, 300, 0, 300, 200, 8));
    board.Add(Line(7, 300, 200, -10, 0));
    board.Add(Text(7, 1000, 1000, "far", 50));  // not on the profile, so not in the box
    const MadeBoard made = MakeBoard(board, LayerStack::Default());
    EXPECT_TRUE(HasOutline(made));
    EXPECT_TRUE(OpenOutlineEnds(made).empty());
    const std::optional<OutlineBox> box = BoxOfOutline(made);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->left, -10);
    EXPECT_EQ(box->bottom, 0);
    EXPECT_EQ(box->right, 300);
    EXPECT_EQ(box->top, 200);
}

// With only a legend line and a bare hole on layer 7, the board has no copper, no outline and no
// box.
TEST(BoardChecks, CopperOutlineAndRingsAreFoundWhereTheyAre)
{
    ObjectList legendOnly;
    legendOnly.Add(Line(6, 0, 0, 10, 10));
    legendOnly.Add(Pin(7, 5, 5, 40, 40, 40));  // a bare hole is no copper
    const MadeBoard bare = MakeBoard(legendOnly, LayerStack::Default());
    EXPECT_FALSE(HasCopper(bare));
    EXPECT_FALSE(HasOutline(bare)) << "a hole on the outline layer is no outline";
    EXPECT_FALSE(BoxOfOutline(bare));

    ObjectList pads;
    pads.Add(Pin(3, 0, 0, 60, 60, 30));   // a plated pad on a documentation layer is copper
    pads.Add(Pin(1, 100, 0, 40, 60, 60));  // its hole wider than its pad
    pads.Add(Pin(2, 200, 0, 50, 30, 50));  // as wide
    pads.Add(Pin(1, 300, 0, 51, 51, 50));  // one unit of ring
    const MadeBoard made = MakeBoard(pads, LayerStack::Default());
    EXPECT_TRUE(HasCopper(made));
    // A pad is ringless when its hole is at least its outer size: 60 over 40, and 50 equal to 50.
    // The pad with 51 over 50 and the plated 60/30 pad keep a ring.
    EXPECT_EQ(PadsOf(RinglessPads(made)), (std::vector<PadAt>{{100, 0, 40, 60}, {200, 0, 50, 50}}));
}

}  // namespace
