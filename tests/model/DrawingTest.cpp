// Layers, colours and what objects put on the screen, read back from the pixels of a
// detached view: board (2000, 2000) is pixel (319, 240).
#include <memory>

#include "kit/Palette.h"
#include "model/ComplexObject.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/model/ModelFixture.h"

namespace {

constexpr int kCentreX = 319;
constexpr int kCentreY = 240;

TEST(LayerVisible, FollowsTheMaskWithLayersAbove7OnTheBitOf7)
{
    struct Row {
        std::int16_t layer;
        std::uint16_t mask;
        bool visible;
    };
    const Row rows[] = {
        {-1, 0xFFFF, false},     // negative layers are never shown
        {0, 0x0001, true},       // layers 0 to 7 follow their own bit
        {3, 0xFFF7, false},
        {9, 0x0080, true},       // layers above 7 follow the bit of layer 7 ...
        {9, 0x0200, false},      // ... and not their own
        {300, 0x0080, true},     // also far above 15
        {-32768, 0xFFFF, false},
    };
    for (const Row& row : rows) {
        VisibleLayers = row.mask;
        EXPECT_EQ(LayerVisible(row.layer), row.visible) << "layer " << row.layer << " mask " << row.mask;
    }
    VisibleLayers = 0xFFFF;
}

using Drawing = ModelTest;

TEST_F(Drawing, SetLayerChangesTheColourWithoutDrawing)
{
    CurrentLayer = 0;
    VectorObject vector(1000, 2000, 3000, 2000);
    EXPECT_EQ(vector.Colour(), 13);  // light magenta
    vector.SetLayer(4);
    EXPECT_EQ(vector.Colour(), 4);   // red
    EXPECT_EQ(LitPixels(), 0);
}

// Layer 9 takes the colour of layer 1 and shows exactly when layer 7 does.
TEST_F(Drawing, Layer9IsBlueAndShownOnlyWithLayer7)
{
    auto vector = std::make_unique<VectorObject>(1000, 2000, 3000, 2000);
    vector->SetLayer(9);
    board.Add(std::move(vector));

    const std::uint16_t masks[] = {0xFFFF, 0x0080, 0xFF7F, 0x0200};
    const bool shown[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        ClearSurface();
        VisibleLayers = masks[i];
        board.DrawAll();
        EXPECT_EQ(surface.Get(kCentreX, kCentreY), shown[i] ? kit::Blue : kit::Black) << "mask " << masks[i];
        EXPECT_EQ(VisibleLayers, masks[i]);
    }
}

TEST_F(Drawing, NegativeLayerIsNeverDrawnNorSelected)
{
    VectorObject vector(1000, 2000, 3000, 2000);
    vector.SetLayer(-1);
    vector.Draw();
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(vector.SelectAt(2000, 2000), nullptr);  // no answer queued: it must not ask
}

TEST_F(Drawing, DrawAllWithNoVisibleLayerDrawsNothing)
{
    board.Add(std::make_unique<VectorObject>(1000, 2000, 3000, 2000));
    VisibleLayers = 0;
    board.DrawAll();
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(VisibleLayers, 0);
}

// Layer 0 is drawn last, whatever the order of the list; a component's member is drawn in
// the pass of its own layer, not of the component's.
TEST_F(Drawing, LowerLayersLieOnTopAndMembersDrawInTheirOwnPass)
{
    auto member = std::make_unique<VectorObject>(2000, 1000, 2000, 3000);
    member->SetLayer(0);
    auto component = std::make_unique<ComplexObject>(0, 0);
    component->AddMember(std::move(member));
    component->SetLayer(7);
    board.Add(std::move(component));
    auto crossing = std::make_unique<VectorObject>(1000, 2000, 3000, 2000);
    crossing->SetLayer(3);
    board.Add(std::move(crossing));

    board.DrawAll();
    EXPECT_EQ(surface.Get(kCentreX, kCentreY), kit::LightMagenta);
    EXPECT_EQ(surface.Get(kCentreX - 50, kCentreY), kit::LightBlue);
}

// One of each figure, in the middle of the view.
std::unique_ptr<BoardObject> MakeFigure(int which)
{
    switch (which) {
    case 0: return std::make_unique<VectorObject>(1000, 1500, 3000, 2500);
    case 1: return std::make_unique<TraceObject>(1000, 2000, 3000, 2000);
    case 2: return std::make_unique<PinObject>(2000, 2000, 300, 300, 100);  // pad
    case 3: return std::make_unique<PinObject>(2000, 2000, 300, 300, 300);  // hole
    case 4: return std::make_unique<PinObject>(2000, 2000, 0, 0, 30);       // marker
    case 5: return std::make_unique<TextObject>(1000, 2000, "AB8", 400);
    default: {
        auto component = std::make_unique<ComplexObject>(0, 0);
        component->AddMember(MakeFigure(2));
        component->AddMember(MakeFigure(1));
        return component;
    }
    }
}
constexpr int kFigureCount = 7;

TEST_F(Drawing, EraseLeavesNothingBehind)
{
    settings.traceWidth = 100;
    for (int which = 0; which < kFigureCount; ++which) {
        ClearSurface();
        const std::unique_ptr<BoardObject> object = MakeFigure(which);
        object->Draw();
        EXPECT_GT(LitPixels(), 0) << "figure " << which;
        object->Erase();
        EXPECT_EQ(LitPixels(), 0) << "figure " << which;
    }
}

TEST_F(Drawing, UnhighlightRestoresTheDrawnFigure)
{
    for (int which = 0; which < kFigureCount; ++which) {
        ClearSurface();
        const std::unique_ptr<BoardObject> object = MakeFigure(which);
        object->Draw();
        const std::vector<std::uint8_t> drawn = Snapshot();
        object->Highlight();
        EXPECT_NE(Snapshot(), drawn) << "figure " << which;
        object->Unhighlight();
        EXPECT_EQ(Snapshot(), drawn) << "figure " << which;
    }
}

// A pad is a disc (radius 23 pixels here) with a black hole (radius 7); highlighting keeps
// the hole black.
TEST_F(Drawing, PadShowsItsHoleBlackAlsoWhenHighlighted)
{
    PinObject pad(2000, 2000, 300, 300, 100);
    pad.Draw();
    EXPECT_EQ(surface.Get(kCentreX + 15, kCentreY), kit::LightBlue);
    EXPECT_EQ(surface.Get(kCentreX, kCentreY), kit::Black);
    pad.Highlight();
    EXPECT_EQ(surface.Get(kCentreX + 15, kCentreY), kit::White);
    EXPECT_EQ(surface.Get(kCentreX, kCentreY), kit::Black);
}

}  // namespace
