// The design-rule check over small boards: each rule just inside, exactly at and just
// outside its limit; the nets (touching copper is one, a plated hole joins its layers); and
// a component turned at depth checked where it lies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "rules/DesignRuleCheck.h"

namespace {

using S = std::int16_t;

template <class Object>
std::unique_ptr<BoardObject> On(int layer, std::unique_ptr<Object> object)
{
    object->SetLayer(S(layer));
    return object;
}

std::unique_ptr<BoardObject> Trace(int layer, int x1, int y1, int x2, int y2, int width)
{
    auto trace = std::make_unique<TraceObject>(S(x1), S(y1), S(x2), S(y2));
    trace->SetWidth(S(width));
    return On(layer, std::move(trace));
}

std::unique_ptr<BoardObject> Line(int layer, int x1, int y1, int x2, int y2)
{
    return On(layer, std::make_unique<VectorObject>(S(x1), S(y1), S(x2), S(y2)));
}

std::unique_ptr<BoardObject> Pin(int layer, int x, int y, int outer, int second, int inner)
{
    return On(layer, std::make_unique<PinObject>(S(x), S(y), S(outer), S(second), S(inner)));
}

// A pad with no hole, on its own layer only.
std::unique_ptr<BoardObject> SurfacePad(int layer, int x, int y, int diameter)
{
    return Pin(layer, x, y, diameter, diameter, 0);
}

// A pad plated through the board, on every copper layer.
std::unique_ptr<BoardObject> PlatedPad(int layer, int x, int y, int outer, int hole)
{
    return Pin(layer, x, y, outer, outer, hole);
}

std::unique_ptr<BoardObject> BareHole(int x, int y, int diameter)
{
    return Pin(7, x, y, diameter, diameter, diameter);
}

std::unique_ptr<BoardObject> Text(int layer, int x, int y, const char* text, int size)
{
    auto object = std::make_unique<TextObject>(S(x), S(y), text, S(size));
    object->SetText(text, S(size), 0);
    return On(layer, std::move(object));
}

// The outline of the board: a square of 1000 from (0, 0), drawn as lines on layer 7.
void Outline(ObjectList& board)
{
    board.Add(Line(7, 0, 0, 1000, 0));
    board.Add(Line(7, 1000, 0, 1000, 1000));
    board.Add(Line(7, 1000, 1000, 0, 1000));
    board.Add(Line(7, 0, 1000, 0, 0));
}

// A trace 10 wide from (0, 0) to (100, 0) and a pad of `diameter` at (x, y).
std::function<void(ObjectList&)> TraceAndPad(int traceLayer, int padLayer, int x, int y, int diameter)
{
    return [=](ObjectList& b) {
        b.Add(Trace(traceLayer, 0, 0, 100, 0, 10));
        b.Add(SurfacePad(padLayer, x, y, diameter));
    };
}

struct Expected {
    std::string rule;
    int layer;
    double measured;
    double x, y;
    bool warning = false;
};

constexpr int kAll = kThroughBoard;

struct RuleCase {
    const char* name;
    std::function<void(ObjectList&)> draw;
    std::vector<Expected> problems;
    std::function<void(DesignRules&)> rules = {};
};

// With the default rules: clearance 6, trace width 6, annular ring 7, drill 13, hole gap
// 10, edge 15; lines made 10 wide, legend strokes at least 6. Every measure and place below
// was worked out by hand from the figures.
const std::vector<RuleCase> kRuleCases = {
    // Clearance: a trace 10 wide along y = 0 (its edge at 5) and a pad of 10 at (50, d) (its
    // edge at d - 5): a gap of d - 10, measured halfway between the edges.
    {"clearance just inside", TraceAndPad(1, 1, 50, 17, 10), {}},
    {"clearance exactly at", TraceAndPad(1, 1, 50, 16, 10), {}},
    {"clearance just outside", TraceAndPad(1, 1, 50, 15, 10), {{"clearance", 1, 5, 50, 7.5}}},
    {"clearance on the bottom copper", TraceAndPad(2, 2, 50, 15, 10), {{"clearance", 2, 5, 50, 7.5}}},
    // Off the trace's end on a 3-4-5 diagonal: 50 from (100, 0) to (130, 40), less 5 and the
    // pad's radius; the edges at (103, 4) and (106, 8) with a pad of 80.
    {"clearance on a diagonal just inside", TraceAndPad(1, 1, 130, 40, 76), {}},
    {"clearance on a diagonal exactly at", TraceAndPad(1, 1, 130, 40, 78), {}},
    {"clearance on a diagonal just outside", TraceAndPad(1, 1, 130, 40, 80), {{"clearance", 1, 5, 104.5, 6}}},
    {"copper on different layers never clashes", TraceAndPad(1, 2, 50, 15, 10), {}},
    {"copper of one net never clashes",
     [](ObjectList& b) {
         b.Add(Trace(1, 0, 0, 100, 0, 10));
         b.Add(SurfacePad(1, 50, 15, 10));
         b.Add(Trace(1, 50, 0, 50, 15, 6));  // joins them
     },
     {}},
    {"documentation layers are not checked",
     [](ObjectList& b) { b.Add(Trace(3, 0, 0, 100, 0, 2)); b.Add(SurfacePad(3, 50, 4, 2)); }, {}},
    // A line on copper is made 10 wide; the text "-" of size 48 is the stroke from (0, 24) to
    // (32, 24), made an eighth of its size (6) wide, so its edge is at 27.
    {"a line on copper at its made width",
     [](ObjectList& b) { b.Add(Line(1, 0, 0, 100, 0)); b.Add(SurfacePad(1, 50, 15, 10)); },
     {{"clearance", 1, 5, 50, 7.5}}},
    {"copper text exactly at",
     [](ObjectList& b) { b.Add(Text(1, 0, 0, "-", 48)); b.Add(SurfacePad(1, 16, 38, 10)); }, {}},
    {"copper text just outside",
     [](ObjectList& b) { b.Add(Text(1, 0, 0, "-", 48)); b.Add(SurfacePad(1, 16, 37, 10)); },
     {{"clearance", 1, 5, 16, 29.5}}},

    // Trace width, measured at the trace's middle.
    {"trace width just inside", [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 7)); }, {}},
    {"trace width exactly at", [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 6)); }, {}},
    {"trace width just outside",
     [](ObjectList& b) { b.Add(Trace(2, 0, 0, 100, 0, 5)); },
     {{"trace-width", 2, 5, 50, 0}}},
    {"a trace without a width is made as wide as a line",
     [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 0)); }, {}},
    {"a trace without a width, narrow lines",
     [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 0)); },
     {{"trace-width", 1, 4, 50, 0}},
     [](DesignRules& r) { r.lineWidth = 4; }},
    {"a narrow trace off the copper", [](ObjectList& b) { b.Add(Trace(6, 0, 0, 100, 0, 2)); }, {}},

    // Annular ring: (pad - hole) / 2 at the hole's centre, through every layer.
    {"annular ring just inside", [](ObjectList& b) { b.Add(PlatedPad(1, 0, 0, 65, 50)); }, {}},
    {"annular ring exactly at", [](ObjectList& b) { b.Add(PlatedPad(1, 0, 0, 64, 50)); }, {}},
    {"annular ring just outside",
     [](ObjectList& b) { b.Add(PlatedPad(2, 0, 0, 63, 50)); }, {{"annular-ring", kAll, 6.5, 0, 0}}},
    {"a pad smaller than its hole",
     [](ObjectList& b) { b.Add(PlatedPad(1, 0, 0, 40, 50)); }, {{"annular-ring", kAll, -5, 0, 0}}},
    {"a surface pad has no ring", [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 20)); }, {}},

    // Drill: every hole, plated or not, at its centre.
    {"drill just inside", [](ObjectList& b) { b.Add(BareHole(0, 0, 14)); }, {}},
    {"drill exactly at", [](ObjectList& b) { b.Add(BareHole(0, 0, 13)); }, {}},
    {"drill just outside", [](ObjectList& b) { b.Add(BareHole(0, 0, 12)); }, {{"drill", kAll, 12, 0, 0}}},
    {"a plated hole too small", [](ObjectList& b) { b.Add(PlatedPad(1, 0, 0, 40, 12)); }, {{"drill", kAll, 12, 0, 0}}},

    // Hole gap: two holes of 20, their centres d apart: d - 20 of board between them.
    {"hole gap just inside", [](ObjectList& b) { b.Add(BareHole(0, 0, 20)); b.Add(BareHole(31, 0, 20)); }, {}},
    {"hole gap exactly at", [](ObjectList& b) { b.Add(BareHole(0, 0, 20)); b.Add(BareHole(30, 0, 20)); }, {}},
    {"hole gap just outside",
     [](ObjectList& b) { b.Add(BareHole(0, 0, 20)); b.Add(BareHole(0, 29, 20)); },
     {{"hole-gap", kAll, 9, 0, 14.5}}},

    // Edge: a pad of 10 at (x, 500) inside the square outline: x - 5 from its edge to the
    // outline at x = 0, measured halfway.
    {"edge just inside", [](ObjectList& b) { Outline(b); b.Add(SurfacePad(1, 21, 500, 10)); }, {}},
    {"edge exactly at", [](ObjectList& b) { Outline(b); b.Add(SurfacePad(1, 20, 500, 10)); }, {}},
    {"edge just outside",
     [](ObjectList& b) { Outline(b); b.Add(SurfacePad(2, 19, 500, 10)); }, {{"edge", 2, 14, 7, 500}}},
    {"copper across the edge",
     [](ObjectList& b) { Outline(b); b.Add(Trace(1, 500, 500, 1100, 500, 10)); }, {{"edge", 1, -5, 1000, 500}}},
    // Near a corner, the nearer side counts: 7 from the bottom, 14 from the left; and the
    // other way round.
    {"edge near a corner, the bottom nearer",
     [](ObjectList& b) { Outline(b); b.Add(SurfacePad(1, 19, 12, 10)); }, {{"edge", 1, 7, 19, 3.5}}},
    {"edge near a corner, the left side nearer",
     [](ObjectList& b) { Outline(b); b.Add(SurfacePad(1, 12, 19, 10)); }, {{"edge", 1, 7, 3.5, 19}}},
    {"an outline drawn as traces",
     [](ObjectList& b) {
         b.Add(Trace(7, 0, 0, 0, 1000, 12));
         b.Add(SurfacePad(1, 19, 500, 10));
     },
     {{"edge", 1, 14, 7, 500}}},
    {"no outline, no edge", [](ObjectList& b) { b.Add(SurfacePad(1, 1, 1, 10)); }, {}},

    // Legend over a pad: a pad of 60 at (0, 0) and a legend line made 10 wide along y = d:
    // they overlap by 35 - d, measured halfway between the edges (a warning).
    {"legend just beside a pad",
     [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 60)); b.Add(Line(6, -100, 36, 100, 36)); }, {}},
    {"legend touching a pad",
     [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 60)); b.Add(Line(6, -100, 35, 100, 35)); }, {}},
    {"legend over a pad",
     [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 60)); b.Add(Line(6, -100, 34, 100, 34)); },
     {{"legend-over-pad", 6, -1, 0, 29.5, true}}},
    {"the bottom legend over a bottom pad",
     [](ObjectList& b) { b.Add(SurfacePad(2, 0, 0, 60)); b.Add(Line(5, -100, 34, 100, 34)); },
     {{"legend-over-pad", 5, -1, 0, 29.5, true}}},
    {"the bottom legend over a top pad",
     [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 60)); b.Add(Line(5, -100, 0, 100, 0)); }, {}},
    {"the bottom legend over a plated pad",
     [](ObjectList& b) { b.Add(PlatedPad(1, 0, 0, 60, 30)); b.Add(Line(5, -100, 34, 100, 34)); },
     {{"legend-over-pad", 5, -1, 0, 29.5, true}}},
    // Lines made 2 wide are printed 6 wide on a legend: along y = 32 they reach 29.
    {"legend no narrower than the legend width",
     [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 60)); b.Add(Line(6, -100, 32, 100, 32)); },
     {{"legend-over-pad", 6, -1, 0, 29.5, true}},
     [](DesignRules& r) { r.lineWidth = 2; }},
    {"legend over a pad, the warning left out",
     [](ObjectList& b) { b.Add(SurfacePad(1, 0, 0, 60)); b.Add(Line(6, -100, 0, 100, 0)); },
     {},
     [](DesignRules& r) { r.legendOverPad = false; }},
};

TEST(DesignRules, EachRuleAtItsLimit)
{
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        ObjectList board;
        c.draw(board);
        DesignRules rules = DesignRules::Defaults();
        if (c.rules) c.rules(rules);
        const CheckResult result = CheckDesignRules(board, LayerStack::Default(), rules);
        ASSERT_EQ(result.problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            const Problem& found = result.problems[i];
            const Expected& expected = c.problems[i];
            EXPECT_EQ(found.rule, expected.rule);
            EXPECT_EQ(found.layer, expected.layer);
            EXPECT_NEAR(found.measured, expected.measured, 1e-9);
            EXPECT_NEAR(found.place.x, expected.x, 1e-9);
            EXPECT_NEAR(found.place.y, expected.y, 1e-9);
            EXPECT_EQ(found.severity == Severity::Warning, expected.warning);
        }
    }
}

// --- Nets ---------------------------------------------------------------------------------

struct NetCase {
    const char* name;
    std::function<void(ObjectList&)> draw;
    std::size_t nets;
    std::size_t clearanceProblems;
};

// A top trace ending at (100, 0), a bottom trace starting there, and what `joint` makes
// there (nothing when none is given).
std::function<void(ObjectList&)> TopAndBottomMeetingAt(std::function<std::unique_ptr<BoardObject>()> joint)
{
    return [joint](ObjectList& b) {
        b.Add(Trace(1, 0, 0, 100, 0, 10));
        b.Add(Trace(2, 100, 0, 200, 0, 10));
        if (joint) b.Add(joint());
    };
}

const std::vector<NetCase> kNetCases = {
    {"traces side by side, touching",
     [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 10)); b.Add(Trace(1, 0, 10, 100, 10, 10)); }, 1, 0},
    {"traces side by side, 1 apart",
     [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 10)); b.Add(Trace(1, 0, 11, 100, 11, 10)); }, 2, 1},
    {"traces end to end",
     [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 0, 10)); b.Add(Trace(1, 100, 0, 100, 90, 10)); }, 1, 0},
    {"traces crossing",
     [](ObjectList& b) { b.Add(Trace(1, 0, 0, 100, 100, 10)); b.Add(Trace(1, 0, 100, 100, 0, 10)); }, 1, 0},
    {"a chain of three, the ends far apart",
     [](ObjectList& b) {
         b.Add(Trace(1, 0, 0, 100, 0, 10));
         b.Add(Trace(1, 300, 0, 400, 0, 10));
         b.Add(Trace(1, 100, 0, 300, 0, 10));
     },
     1, 0},
    {"a top and a bottom trace meeting where nothing joins them", TopAndBottomMeetingAt(nullptr), 2, 0},
    {"a plated hole joins a top and a bottom trace", TopAndBottomMeetingAt([] { return PlatedPad(1, 100, 0, 60, 30); }),
     1, 0},
    {"a plated hole drawn on the bottom joins them too",
     TopAndBottomMeetingAt([] { return PlatedPad(2, 100, 0, 60, 30); }), 1, 0},
    {"a plated hole drawn on a documentation layer joins them too",
     TopAndBottomMeetingAt([] { return PlatedPad(3, 100, 0, 60, 30); }), 1, 0},
    {"a surface pad joins only its own layer", TopAndBottomMeetingAt([] { return SurfacePad(1, 100, 0, 60); }), 2, 0},
    {"a plated hole with no ring still joins what reaches its wall",
     [](ObjectList& b) {
         b.Add(Trace(1, 0, 0, 82, 0, 10));  // reaches 87, past the hole's wall at 85
         b.Add(Trace(2, 118, 0, 200, 0, 10));
         b.Add(PlatedPad(1, 100, 0, 10, 30));  // a pad far narrower than its hole
     },
     1, 0},
};

TEST(DesignRules, TouchingCopperIsOneNetAndPlatedHolesJoinTheLayers)
{
    for (const NetCase& c : kNetCases) {
        SCOPED_TRACE(c.name);
        ObjectList board;
        c.draw(board);
        DesignRules rules = DesignRules::Defaults();
        rules.annularRing = 0;
        const CheckResult result = CheckDesignRules(board, LayerStack::Default(), rules);
        EXPECT_EQ(result.nets, c.nets);
        std::size_t clearances = 0;
        for (const Problem& problem : result.problems) clearances += problem.rule == "clearance";
        EXPECT_EQ(clearances, c.clearanceProblems);
    }
}

// On a board of four copper layers an inner trace reaches the top through a plated hole,
// while a trace on the documentation layer 0 joins nothing.
TEST(DesignRules, APlatedHoleJoinsInnerCopperOfAStackFile)
{
    std::string error;
    const std::optional<LayerStack> stack =
        LayerStack::Parse("1 top-copper\n3 inner-copper\n4 inner-copper\n2 bottom-copper\n", error);
    ASSERT_TRUE(stack) << error;
    ObjectList board;
    board.Add(Trace(1, 0, 0, 100, 0, 10));
    board.Add(Trace(4, 100, 0, 200, 0, 10));
    board.Add(Trace(0, 100, 0, 200, 100, 10));
    board.Add(PlatedPad(1, 100, 0, 60, 30));
    EXPECT_EQ(CheckDesignRules(board, *stack, DesignRules::Defaults()).nets, 1u);
}

// --- Components at any depth ------------------------------------------------------------

// A trace 10 wide inside a component inside a component, the outer one turned a quarter:
// a pad 15 from the trace where it lies now clashes there, and not where it lay before.
TEST(DesignRules, AComponentTurnedAtDepthIsCheckedWhereItLies)
{
    ObjectList board;
    auto inner = std::make_unique<ComplexObject>(S(1000), S(1000));
    inner->AddMember(Trace(1, 1000, 1000, 1200, 1000, 10));
    auto outer = std::make_unique<ComplexObject>(S(1000), S(1000));
    outer->AddMember(On(1, std::move(inner)));
    outer->Rotate(S(0), S(0));

    const BoardObject& innerNow = *outer->Members()->Front();
    const auto& trace = static_cast<const TraceObject&>(*const_cast<BoardObject&>(innerNow).Members()->Front());
    const Segment ends = trace.Ends();
    ASSERT_EQ(ends.x1, ends.x2) << "a quarter turn makes the horizontal trace vertical";
    ASSERT_NE(ends.x1, 1000);
    board.Add(On(1, std::move(outer)));
    // A pad of 10 at 15 to the right of the trace's middle: 5 of board between them.
    const int middleY = (ends.y1 + ends.y2) / 2;
    board.Add(SurfacePad(1, ends.x1 + 15, middleY, 10));
    // Where the trace lay before the turn, nothing is near.
    board.Add(SurfacePad(1, 1100, 1015, 10));

    const CheckResult result = CheckDesignRules(board, LayerStack::Default(), DesignRules::Defaults());
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].rule, "clearance");
    EXPECT_DOUBLE_EQ(result.problems[0].measured, 5);
    EXPECT_DOUBLE_EQ(result.problems[0].place.x, ends.x1 + 7.5);
    EXPECT_DOUBLE_EQ(result.problems[0].place.y, middleY);
}

// --- Order ------------------------------------------------------------------------------------

TEST(DesignRules, ProblemsComeByLayerThenFromTheBottomUpThenFromLeftToRight)
{
    ObjectList board;
    board.Add(Trace(2, 0, 0, 100, 0, 5));       // layer 2, y 0
    board.Add(Trace(1, 500, 300, 600, 300, 5)); // layer 1, y 300, x 550
    board.Add(Trace(1, 0, 300, 100, 300, 5));   // layer 1, y 300, x 50
    board.Add(Trace(1, 0, 900, 100, 900, 5));   // layer 1, y 900
    board.Add(BareHole(0, -500, 10));           // through the board
    const CheckResult result = CheckDesignRules(board, LayerStack::Default(), DesignRules::Defaults());
    std::vector<std::tuple<int, double, double>> order;
    for (const Problem& problem : result.problems) order.emplace_back(problem.layer, problem.place.y, problem.place.x);
    const std::vector<std::tuple<int, double, double>> expected = {
        {1, 300, 50}, {1, 300, 550}, {1, 900, 50}, {2, 0, 50}, {kAll, -500, 0}};
    EXPECT_EQ(order, expected);
}

}  // namespace
