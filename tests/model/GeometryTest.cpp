// Boxes, quarter turns, moves and 16-bit wrap-around.
#include <memory>

#include "model/BoardUnits.h"
#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/model/ModelFixture.h"

namespace {

using Geometry = ModelTest;

// The box as one answer and as the two corners, each corner asked with other values in
// its outputs beforehand.
void ExpectBox(const BoardObject& object, BoardBox expected, const char* what)
{
    // Bounds gives all four sides at once, while LowerLeft and UpperRight each write two outputs.
    const BoardBox box = object.Bounds();
    EXPECT_EQ(box.left, expected.left) << what;
    EXPECT_EQ(box.bottom, expected.bottom) << what;
    EXPECT_EQ(box.right, expected.right) << what;
    EXPECT_EQ(box.top, expected.top) << what;
    // The outputs are preset to -5 and 7, so a method that left them untouched fails unless those
    // happen to be the expected values.
    std::int16_t x = -5;
    std::int16_t y = 7;
    object.LowerLeft(x, y);
    EXPECT_EQ(x, expected.left) << what << ", lower-left";
    EXPECT_EQ(y, expected.bottom) << what << ", lower-left";
    x = -5;
    y = 7;
    object.UpperRight(x, y);
    EXPECT_EQ(x, expected.right) << what << ", upper-right";
    EXPECT_EQ(y, expected.top) << what << ", upper-right";
}

TEST_F(Geometry, EveryKindOfObjectHasItsBox)
{
    // The ends are given right to left, yet the box still comes out with left ≤ right and bottom ≤
    // top.
    const VectorObject vector(350, 75, 100, -20);
    ExpectBox(vector, {100, -20, 350, 75}, "vector, ends either way round");
    const TraceObject trace(90, 900, -400, 30);
    ExpectBox(trace, {-400, 30, 90, 900}, "trace");
    const PinObject pin(123, 456, 40, 20, 10);
    // The box is the centre ± the first diameter across and ± the second up: 123±40 gives 83..163
    // and 456±20 gives 436..476.
    ExpectBox(pin, {83, 436, 163, 476}, "pin: its first two diameters out from the centre");
    const PinObject edge(32760, -32760, 20, 20, 5);
    // 32760+20 wraps to -32756 and -32760-20 wraps to 32756, so right < left and top < bottom.
    ExpectBox(edge, {32740, 32756, -32756, -32740}, "pin at the plane's corner: the sides wrap around");
    const ConicObject conic(0, 2000, 100);
    ExpectBox(conic, {-100, 1900, 100, 2100}, "conic");

    ComplexObject outer(0, 0);
    outer.AddMember(std::make_unique<VectorObject>(350, 75, 100, -20));
    auto inner = std::make_unique<ComplexObject>(0, 0);
    inner->AddMember(std::make_unique<PinObject>(123, 456, 40, 20, 10));
    outer.AddMember(std::move(inner));
    // The union of the vector (100,-20)-(350,75) and the nested pin (83,436)-(163,476).
    ExpectBox(outer, {83, -20, 350, 476}, "nested components");
}

TEST_F(Geometry, TextBoxRunsFromTheAnchorInEachDirection)
{
    struct Row {
        const char* text;
        std::int16_t direction;
        BoardBox box;
    };
    // Three characters of size 100 run 300 units from the anchor and the box is 100 units thick:
    // right for direction 0, up for 1, left for 2 and down for 3, with the thickness on the side
    // the boxes show.
    const Row rows[] = {
        {"ABC", 0, {1000, 1000, 1300, 1100}},
        {"ABC", 1, {900, 1000, 1000, 1300}},
        {"ABC", 2, {700, 900, 1000, 1000}},
        {"ABC", 3, {1000, 700, 1100, 1000}},
        {"", 0, {1000, 1000, 1000, 1100}},     // no characters: a box of zero length
        {"ABC", 7, {1000, 1000, 1300, 1100}},  // a direction only a file brings counts as 0
    };
    for (const Row& row : rows) {
        TextObject text(1000, 1000, row.text, 100);
        // nullopt keeps the text; only the size and the direction are set.
        text.SetText(std::nullopt, 100, row.direction);
        ExpectBox(text, row.box, row.text);
    }
}

TEST_F(Geometry, ComponentBoxStartsFrom32767And0)
{
    // An empty component reports 32767 for left and bottom and 0 for right and top, the values the
    // fold over members starts from.
    ComplexObject component(0, 0);
    ExpectBox(component, {32767, 32767, 0, 0}, "empty component");

    component.AddMember(std::make_unique<VectorObject>(-300, -200, -100, -50));
    // The members lie below and left of the origin, so left and bottom fold down while right and
    // top stay at their starting 0.
    ExpectBox(component, {-300, -200, 0, 0}, "members left of and below the origin");

    component.AddMember(std::make_unique<PinObject>(1000, 500, 60, 40, 30));
    component.AddMember(std::make_unique<ConicObject>(0, 2000, 100));  // conics count too
    // The pin's right is 1000+60 = 1060 and the conic's top is 2000+100 = 2100.
    ExpectBox(component, {-300, -200, 1060, 2100}, "mixed members");
}

// One of each class with every kind of point, for the turns.
std::unique_ptr<BoardObject> MakeSample(int which)
{
    switch (which) {
    case 0: return std::make_unique<VectorObject>(100, -20, 350, 75);
    case 1: return std::make_unique<TraceObject>(-400, 30, 90, 900);
    case 2: return std::make_unique<PinObject>(123, 456, 40, 20, 10);
    case 3: return std::make_unique<TextObject>(-70, 80, "R1", 50);
    default: {
        auto component = std::make_unique<ComplexObject>(0, 0);
        component->SetPosition(10, 20);
        component->AddMember(MakeSample(0));
        auto inner = std::make_unique<ComplexObject>(0, 0);
        inner->AddMember(MakeSample(2));
        inner->AddMember(MakeSample(3));
        component->AddMember(std::move(inner));
        return component;
    }
    }
}

TEST_F(Geometry, FourQuarterTurnsGiveBackEveryPoint)
{
    // The third centre is near the plane's corner, so turned points wrap around.
    const TurnCentre centres[] = {TurnAbout(0, 0), TurnAbout(500, -300), TurnAbout(32000, 32000)};
    for (int which = 0; which < 5; ++which) {
        for (const TurnCentre centre : centres) {
            const std::unique_ptr<BoardObject> object = MakeSample(which);
            const std::string before = Records(*object);
            for (int turn = 0; turn < 4; ++turn) {
                // Rotate takes the two constants TurnAbout derives for the centre.
                object->Rotate(centre.a, centre.b);
                // Each of the first three turns must change the record; the fourth must restore it
                // exactly.
                if (turn < 3) {
                    EXPECT_NE(Records(*object), before) << "sample " << which;
                }
            }
            EXPECT_EQ(Records(*object), before) << "sample " << which;
        }
    }
}

TEST_F(Geometry, QuarterTurnIsCounterclockwiseAboutTheCentre)
{
    // A point 10 units right of the centre (500, -300) ends 10 units above it after a
    // counterclockwise quarter turn: (500, -290).
    std::int16_t x = 510;
    std::int16_t y = -300;
    const TurnCentre centre = TurnAbout(500, -300);
    QuarterTurn(x, y, centre.a, centre.b);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, -290);

    VectorObject vector(100, 0, 200, 0);
    const TurnCentre about = TurnAbout(100, 0);
    vector.Rotate(about.a, about.b);
    // Turning about its first end sends the second end from (200, 0) to (100, 100).
    EXPECT_EQ(Records(vector), "vector {\n LEVEL 3\nposition 100 0 100 100\n}\n");

    PinObject pin(0, 0, 40, 20, 10);
    pin.Rotate(about.a, about.b);
    // The centre (0, 0) turns about (100, 0) to (100, -100), and the box stays ±40 across and ±20
    // up.
    ExpectBox(pin, {60, -120, 140, -80}, "a turned pin keeps the shape of its box");
}

TEST_F(Geometry, TextDirectionAdvancesAndStartsAgainAfter3)
{
    TextObject text(0, 0, "A", 10);
    const std::int16_t starts[] = {0, 3, 7, -1};
    // 0 advances to 1, 3 starts again at 0, and the out-of-range 7 and -1 also give 0.
    const std::int16_t after[] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        text.SetText(std::nullopt, 10, starts[i]);
        // The direction steps the same way whatever centre is given.
        text.Rotate(0, 0);
        EXPECT_EQ(text.Direction(), after[i]) << "from " << starts[i];
    }
}

TEST_F(Geometry, ComponentMovesItsReferencePointAndEveryMemberAtEveryDepth)
{
    const std::unique_ptr<BoardObject> component = MakeSample(4);
    // The reference point 10,20 becomes 15,20, the inner component's 0,0 becomes 5,0, and every
    // leaf moves 5 in x; the record lists the members last-added first.
    component->MoveBy(5, 0);
    EXPECT_EQ(Records(*component),
              "complex {\n LEVEL 3\nposition 15 20\n"
              "complex {\n LEVEL 3\nposition 5 0\n"
              "text {\n LEVEL 3\nposition -65 80\n50 0 \"R1\"\n}\n"
              "pin {\n LEVEL 3\nposition 128 456 40 20 10\n}\n}\n"
              "vector {\n LEVEL 3\nposition 105 -20 355 75\n}\n}\n");
}

TEST_F(Geometry, CoordinatesWrapAround)
{
    PinObject pin(32767, -32768, 0, 0, 0);
    // 32767+1 wraps to -32768 and -32768-1 wraps to 32767.
    pin.MoveBy(1, -1);
    EXPECT_EQ(Records(pin), "pin {\n LEVEL 3\nposition -32768 32767 0 0 0\n}\n");

    // 400 characters of size 100 run 40000 units: the box's end wraps.
    TextObject text(0, 0, std::string(400, 'W'), 100);
    // 400 × 100 = 40000, which in 16 bits is 40000-65536 = -25536.
    ExpectBox(text, {0, 0, -25536, 100}, "long text");
}

}  // namespace
