// Point selection: hit rectangles, the " Select? " confirmation answered by queued clicks,
// the order in which a list offers overlapping objects, components and their members, and
// editing a text in place.
#include <functional>
#include <memory>

#include "kit/Palette.h"
#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/model/ModelFixture.h"

namespace {

using Selection = ModelTest;

// A miss must not ask: no answer is queued for it, so asking would end the test.
TEST_F(Selection, HitRectangleIsTheBoxWithAllSidesIncluded)
{
    settings.traceWidth = 40;
    struct Row {
        const char* what;
        std::function<std::unique_ptr<BoardObject>()> make;
        std::int16_t x;
        std::int16_t y;
        bool hit;
    };
    const auto vector = [] { return std::make_unique<VectorObject>(0, 0, 100, 100); };
    const auto trace = [] { return std::make_unique<TraceObject>(0, 50, 200, 50); };
    const auto dot = [] { return std::make_unique<VectorObject>(10, 10, 10, 10); };
    const auto pin = [] { return std::make_unique<PinObject>(0, 0, 60, 60, 30); };
    const auto oval = [] { return std::make_unique<PinObject>(0, 0, 40, 20, 10); };
    const auto marker = [] { return std::make_unique<PinObject>(5, 5, 0, 0, 0); };
    const auto text = [] { return std::make_unique<TextObject>(1000, 1000, "ABC", 100); };
    const auto conic = [] { return std::make_unique<ConicObject>(0, 0, 50); };
    const Row rows[] = {
        {"slanted vector, far from the line but in its rectangle", vector, 90, 10, true},
        {"slanted vector, one right of its rectangle", vector, 101, 50, false},
        {"trace, inside its width but off its row", trace, 100, 60, false},
        {"trace, on its row", trace, 100, 50, true},
        {"vector of one point, on it", dot, 10, 10, true},
        {"vector of one point, beside it", dot, 10, 11, false},
        {"pin, at the corner of its box", pin, 60, -60, true},
        {"pin, one beyond its outer diameter", pin, 61, 0, false},
        {"pin, second diameter bounds y", oval, 0, 21, false},
        {"pin, outer diameter bounds x", oval, 40, 20, true},
        {"marker, only its centre", marker, 5, 5, true},
        {"marker, beside its centre", marker, 6, 5, false},
        {"text, upper-right corner of its box", text, 1300, 1100, true},
        {"text, one right of its box", text, 1301, 1000, false},
        {"conic, never selected", conic, 0, 0, false},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<BoardObject> object = row.make();
        if (row.hit) QueueAccept();
        EXPECT_EQ(object->SelectAt(row.x, row.y), row.hit ? object.get() : nullptr) << row.what;
    }
}

TEST_F(Selection, AsksWithTheSelectPromptAndAcceptsTheLeftButtonOnly)
{
    VectorObject vector(0, 0, 100, 100);
    QueueAccept();
    EXPECT_EQ(vector.SelectAt(50, 50), &vector);
    EXPECT_EQ(view.statusText, " Select? ");
    QueueDecline();
    EXPECT_EQ(vector.SelectAt(50, 50), nullptr);
    desktop.QueueClick(320, 240, kit::kMiddleButton);
    EXPECT_EQ(vector.SelectAt(50, 50), nullptr);
}

// The answer is the press; the selection then waits until every button is up, so the rest
// of the press does not answer the next question.
TEST_F(Selection, WaitsForTheReleaseAfterThePress)
{
    VectorObject vector(0, 0, 100, 100);
    desktop.Queue(kit::Event::Mouse(320, 240, 0));  // a move: no answer yet
    desktop.Queue(kit::Event::Mouse(320, 240, kit::kLeftButton | kit::kLeftChanged));
    desktop.Queue(kit::Event::Mouse(330, 240, kit::kLeftButton));
    desktop.Queue(kit::Event::Mouse(330, 240, kit::kLeftChanged));
    QueueDecline();
    EXPECT_EQ(vector.SelectAt(50, 50), &vector);
    EXPECT_EQ(vector.SelectAt(50, 50), nullptr);
}

TEST_F(Selection, DeclinedObjectIsLeftInItsOwnColour)
{
    VectorObject vector(1000, 2000, 3000, 2000);
    vector.Draw();
    QueueDecline();
    EXPECT_EQ(vector.SelectAt(2000, 2000), nullptr);
    EXPECT_EQ(surface.Get(319, 240), kit::LightBlue);
}

// Without a board view nothing is drawn or shown, but the question is still answered.
TEST_F(Selection, WorksWithoutACurrentView)
{
    CurrentView = nullptr;
    VectorObject vector(0, 0, 100, 100);
    vector.Draw();
    QueueAccept();
    EXPECT_EQ(vector.SelectAt(50, 50), &vector);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Selection, HiddenLayerIsNotOffered)
{
    VectorObject vector(0, 0, 100, 100);
    VisibleLayers = static_cast<std::uint16_t>(~(1u << 3));
    EXPECT_EQ(vector.SelectAt(50, 50), nullptr);
}

TEST_F(Selection, EmptyListFindsNothingWithoutAsking)
{
    EXPECT_EQ(board.FindAt(0, 0), nullptr);
    EXPECT_EQ(view.statusText, "");
}

// Overlapping objects added A then B: B is offered first, each refusal offers the next.
TEST_F(Selection, FindAtOffersTheNewestFirst)
{
    board.Add(std::make_unique<VectorObject>(0, 0, 100, 100));
    BoardObject* a = board.Front();
    board.Add(std::make_unique<VectorObject>(0, 100, 100, 0));
    BoardObject* b = board.Front();

    QueueAccept();
    EXPECT_EQ(board.FindAt(50, 50), b);
    QueueDecline();
    QueueAccept();
    EXPECT_EQ(board.FindAt(50, 50), a);
    QueueDecline();
    QueueDecline();
    EXPECT_EQ(board.FindAt(50, 50), nullptr);
}

struct ComponentSelection : ModelTest {
    ComponentSelection()
    {
        auto created = std::make_unique<ComplexObject>(0, 0);
        component = created.get();
        created->AddMember(std::make_unique<VectorObject>(10, 10, 20, 20));
        vector = component->Members()->Front();
        board.Add(std::move(created));
    }
    ComplexObject* component;
    BoardObject* vector;
};

TEST_F(ComponentSelection, AcceptedAtOnceGivesTheWholeComponent)
{
    QueueAccept();
    EXPECT_EQ(board.FindAt(15, 15), component);
    EXPECT_EQ(view.statusText, "Select? ");
}

TEST_F(ComponentSelection, DeclinedOffersItsMembers)
{
    QueueDecline();
    QueueAccept();
    EXPECT_EQ(board.FindAt(15, 15), vector);
    EXPECT_EQ(view.statusText, " Select? ");
}

TEST_F(ComponentSelection, OwnHiddenLayerStillAsks)
{
    component->SetLayer(5);
    VisibleLayers = static_cast<std::uint16_t>(~(1u << 5));
    QueueAccept();
    EXPECT_EQ(component->SelectAt(15, 15), component);
}

TEST_F(ComponentSelection, NestedMemberIsReachedThroughEachLevel)
{
    auto inner = std::make_unique<ComplexObject>(0, 0);
    inner->AddMember(std::make_unique<PinObject>(500, 500, 60, 60, 30));
    BoardObject* pin = inner->Members()->Front();
    // A component on the Board takes a member through the Board, which keeps its index.
    board.Reshape(component, [&inner](BoardObject& outer) {
        static_cast<ComplexObject&>(outer).AddMember(std::move(inner));
    });

    QueueDecline();  // the outer component
    QueueDecline();  // the inner one
    QueueAccept();   // the pin
    EXPECT_EQ(board.FindAt(500, 500), pin);
}

TEST_F(Selection, EmptyComponentIsNeverOffered)
{
    ComplexObject component(0, 0);
    EXPECT_EQ(component.SelectAt(0, 0), nullptr);
    EXPECT_EQ(component.SelectAt(100, 100), nullptr);
}

// --- Editing texts in place ------------------------------------------------------------------

bool ReplaceWithXyz(std::string& buffer)
{
    buffer = "XYZ";
    settings.textSize = 70;
    settings.textDirection = 1;
    return true;
}
bool Decline(std::string& buffer)
{
    buffer = "ignored";
    settings.textSize = 20;
    return false;
}

struct TextEditing : ModelTest {
    TextEditing()
    {
        auto created = std::make_unique<TextObject>(1000, 1000, "AB", 100);
        created->SetText(std::nullopt, 100, 2);  // box (800, 900) - (1000, 1000)
        text = created.get();
        board.Add(std::move(created));
    }
    ~TextEditing() override { textEditor = nullptr; }
    TextObject* text;
};

TEST_F(TextEditing, AcceptedEditTakesTheStringAndTheDialogsSettings)
{
    textEditor = ReplaceWithXyz;
    QueueAccept();
    EXPECT_EQ(board.EditAt(900, 950), text);
    EXPECT_EQ(text->Text(), "XYZ");
    EXPECT_EQ(text->Size(), 70);
    EXPECT_EQ(text->Direction(), 1);
}

// Declined in the dialog, or no dialog at all: the text stays, but it was taken, and its
// size and direction are the current text settings from the moment it was asked about.
TEST_F(TextEditing, DeclinedEditKeepsTheTextAndLeavesItsSettingsCurrent)
{
    for (auto editor : {Decline, static_cast<bool (*)(std::string&)>(nullptr)}) {
        textEditor = editor;
        settings = Settings{};
        QueueAccept();
        EXPECT_EQ(text->EditAt(900, 950), text);
        EXPECT_EQ(text->Text(), "AB");
        EXPECT_EQ(text->Size(), 100);
        EXPECT_EQ(settings.textDirection, 2);
    }
}

TEST_F(TextEditing, DeclinedSelectionReturnsNoneWithTheSettingsTaken)
{
    textEditor = ReplaceWithXyz;
    QueueDecline();
    EXPECT_EQ(text->EditAt(900, 950), nullptr);
    EXPECT_EQ(text->Text(), "AB");
    EXPECT_EQ(settings.textSize, 100);
    EXPECT_EQ(settings.textDirection, 2);
}

// A component does not ask about itself: it hands the point to its members.
TEST_F(TextEditing, ComponentPassesTheEditToItsMembers)
{
    auto component = std::make_unique<ComplexObject>(0, 0);
    component->AddMember(board.Remove(text));
    component->AddMember(std::make_unique<VectorObject>(800, 900, 1000, 1000));
    board.Add(std::move(component));
    textEditor = ReplaceWithXyz;
    QueueAccept();
    EXPECT_EQ(board.EditAt(900, 950), text);
    EXPECT_EQ(text->Text(), "XYZ");
}

}  // namespace
