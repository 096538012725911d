// Copies (always to the front of the Board), the deep copy of components, Explode and
// ApplySettings.
#include <iterator>
#include <memory>

#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/model/ModelFixture.h"

namespace {

using Copying = ModelTest;

// A copy keeps the source's layer and attributes even where the settings differ, and the
// settings and the current layer are the same afterwards.
TEST_F(Copying, CopyKeepsLayerAndAttributesAndLeavesTheSettings)
{
    // The settings and the current layer differ from the source's own values, so a copy that took
    // the settings would show it.
    settings.traceWidth = 30;
    settings.textDirection = 3;
    CurrentLayer = 6;
    TraceObject trace(0, 0, 100, 0);
    trace.SetLayer(1);
    trace.SetWidth(12);
    TextObject text(0, 0, "T", 50);
    // nullopt keeps the string; this sets size 50 and direction 1.
    text.SetText(std::nullopt, 50, 1);
    text.SetLayer(2);

    // The copy goes to the board's front, shifted by (10, 20), and keeps width 12 rather than the
    // settings' 30.
    trace.CopyBy(10, 20);
    EXPECT_EQ(Records(*board.Front()), "trace {\n LEVEL 1\nposition 10 20 110 20\nwidth 12\n}\n");
    // The colour follows the copy's layer 1, as the source's does.
    EXPECT_EQ(board.Front()->Colour(), trace.Colour());
    // Even a zero offset adds a new object at the front.
    text.CopyBy(0, 0);
    EXPECT_EQ(Records(*board.Front()), "text {\n LEVEL 2\nposition 0 0\n50 1 \"T\"\n}\n");
    EXPECT_EQ(CurrentLayer, 6);
    EXPECT_EQ(settings.textDirection, 3);
    EXPECT_EQ(settings.traceWidth, 30);
}

TEST_F(Copying, CopyIsDrawn)
{
    VectorObject vector(1000, 2000, 3000, 2000);
    // Copying also draws the new object, so pixels are lit without a DrawAll.
    vector.CopyBy(0, 0);
    EXPECT_GT(LitPixels(), 0);
}

TEST_F(Copying, ConicMakesNoCopy)
{
    // A conic's CopyBy adds nothing to the board.
    ConicObject conic(0, 0, 10);
    conic.CopyBy(5, 5);
    EXPECT_TRUE(board.Empty());
}

TEST_F(Copying, MemberCopyGoesToTheBoardAndTheMembersStay)
{
    auto component = std::make_unique<ComplexObject>(0, 0);
    component->AddMember(std::make_unique<VectorObject>(1, 2, 3, 4));
    // The pointer stays valid after the component is moved into the board, because only ownership
    // moves and the member stays where it is.
    BoardObject* member = component->Members()->Front();
    const std::string members = Records(*component);
    ComplexObject* source = component.get();
    board.Add(std::move(component));

    // The copy of a member goes to the board's top level rather than into the component, so there
    // are 2 objects and the component's records are unchanged.
    member->CopyBy(0, 0);
    EXPECT_EQ(Count(board), 2u);
    EXPECT_NE(board.Front(), member);
    EXPECT_EQ(Records(*board.Front()), Records(*member));
    EXPECT_EQ(Records(*source), members);
}

TEST_F(Copying, ComponentCopyIsOneNewDeepComponentAtTheFront)
{
    auto inner = std::make_unique<ComplexObject>(0, 0);
    inner->SetPosition(50, 50);
    inner->AddMember(std::make_unique<PinObject>(500, 500, 60, 60, 30));
    inner->AddMember(std::make_unique<ConicObject>(7, 7, 7));  // not copied
    auto source = std::make_unique<ComplexObject>(0, 0);
    source->SetLayer(4);
    source->SetPosition(10, 10);
    source->AddMember(std::make_unique<VectorObject>(0, 0, 100, 0));
    source->AddMember(std::move(inner));
    ComplexObject* original = source.get();
    board.Add(std::move(source));
    const std::string before = Records(*original);

    // The offset (100, 0) is applied at every depth: the reference point 10,10 becomes 110,10, the
    // nested 50,50 becomes 150,50 and the pin's 500 becomes 600.
    original->CopyBy(100, 0);

    ASSERT_EQ(Count(board), 2u);
    // The source now stands second, right behind its copy.
    EXPECT_EQ(std::next(board.begin()).operator->(), original);
    EXPECT_EQ(Records(*original), before);
    // The members arrive in reverse order.
    EXPECT_EQ(Records(*board.Front()),
              "complex {\n LEVEL 4\nposition 110 10\n"
              "vector {\n LEVEL 3\nposition 100 0 200 0\n}\n"
              "complex {\n LEVEL 3\nposition 150 50\n"
              "pin {\n LEVEL 3\nposition 600 500 60 60 30\n}\n}\n}\n");
}

TEST_F(Copying, ExplodePutsACopyOfEveryMemberOnTheBoardInPlace)
{
    auto component = std::make_unique<ComplexObject>(0, 0);
    component->AddMember(std::make_unique<VectorObject>(0, 0, 10, 10));
    component->AddMember(std::make_unique<PinObject>(5, 5, 60, 60, 30));
    component->AddMember(std::make_unique<TextObject>(1, 1, "U1", 50));
    const std::string members = Records(*component->Members());
    ComplexObject* exploded = component.get();
    board.Add(std::move(component));
    const std::string before = Records(*exploded);

    // Explode adds a copy of each member to the board and leaves the component itself in place.
    exploded->Explode();

    // Three member copies plus the component.
    EXPECT_EQ(Count(board), 4u);
    EXPECT_EQ(Records(*exploded), before);
    // Once the component is taken off, only the copies remain.
    ASSERT_NE(board.Remove(exploded), nullptr);
    // Copies are made from the front, so the Board holds them in reverse.
    ObjectList reversed;
    while (!board.Empty()) reversed.Add(board.Remove(board.Front()));
    EXPECT_EQ(Records(reversed), members);
}

TEST_F(Copying, ApplySettingsGivesTheCurrentLayerAndEachClassItsSettings)
{
    settings.traceWidth = 30;
    settings.pinOuterDiameter = 80;
    settings.pinSecondDiameter = 70;
    settings.pinInnerDiameter = 20;
    CurrentLayer = 5;
    VectorObject vector(0, 0, 1, 1);
    TraceObject trace(0, 0, 1, 1);
    trace.SetWidth(12);
    PinObject hole(0, 0, 30, 30, 30);
    TextObject text(0, 0, "T", 50);
    ComplexObject component(0, 0);
    component.AddMember(std::make_unique<VectorObject>(0, 0, 1, 1));
    // The current layer changes after the objects are built, so ApplySettings must read it when it
    // is called.
    CurrentLayer = 0;
    for (BoardObject* object : std::initializer_list<BoardObject*>{&vector, &trace, &hole, &text, &component}) {
        // Every class takes the current layer 0 and the colour a layer-0 object gets.
        object->ApplySettings();
        EXPECT_EQ(object->Layer(), 0);
        EXPECT_EQ(object->Colour(), 13);
    }
    // The trace's width of 12 is replaced by the settings' 30.
    EXPECT_EQ(Records(trace), "trace {\n LEVEL 0\nposition 0 0 1 1\nwidth 30\n}\n");
    // The pin takes all three diameters from the settings: 80, 70 and 20.
    EXPECT_EQ(Records(hole), "pin {\n LEVEL 0\nposition 0 0 80 70 20\n}\n");
    EXPECT_EQ(Records(text), "text {\n LEVEL 0\nposition 0 0\n50 0 \"T\"\n}\n");
    // The member was built while the current layer was 5; ApplySettings on the component changes
    // only the component's own layer.
    EXPECT_EQ(component.Members()->Front()->Layer(), 5);  // members keep their layers
}

}  // namespace
