// Presses count as points only where they land on the view (point entry reports the others
// as cancels), so the press that chooses a menu item lying over the view places nothing.
#include "commands/DrawCommands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "boardwindow/BoardWindowView.h"
#include "commands/Interaction.h"
#include "commands/RubberBand.h"
#include "dialogs/Dialogs.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "kit/Event.h"
#include "kit/ModalLoop.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "settings/Settings.h"
#include "view/Drawing.h"
#include "view/PointEntry.h"

namespace {

const char* const kReady = " Ready.";

// --- Chains of segments (Line, Trace) ---------------------------------------------------------

// What tells a Line from a Trace: its step's name, its prompts and the segment it makes.
struct ChainKind {
    const char* step;
    const char* firstPrompt;
    const char* secondPrompt;
    std::unique_ptr<BoardObject> (*makeSegment)(const PickedPoint& from, const PickedPoint& to);
};

// Waits for the press that ends a segment, the band following the mouse meanwhile. The
// band is gone when this returns, so nothing of it stays on the screen whatever follows
// (a new segment on a hidden layer draws nothing over it).
PickedPoint FollowToPress(const PickedPoint& from)
{
    RubberBand band(from, RubberBand::Shape::Line);
    for (;;) {
        const PickedPoint to = PickOnce();
        if (to.Pressed()) return to;
        band.Follow(to);
    }
}

// One chain: every press makes a segment from the last corner, and the next segment starts
// where the buttons were let go, until the right button ends the chain. Two equal corners
// make no segment.
void DrawChain(const ChainKind& kind, PickedPoint from)
{
    for (;;) {
        StatusLine(CurrentView, "%s", kind.secondPrompt);
        const PickedPoint to = FollowToPress(from);
        if (to.Cancelled()) break;
        if (!SamePlace(from, to)) AddAndDraw(kind.step, kind.makeSegment(from, to));
        from = WaitForRelease();
    }
    WaitForRelease();
}

// Chains one after the other, until the right button at a first corner. The first corner
// is taken at its press: the chain's band starts while the button is still down.
void DrawChains(const ChainKind& kind)
{
    for (;;) {
        StatusLine(CurrentView, "%s", kind.firstPrompt);
        const PickedPoint first = WaitForPress();
        if (first.Cancelled()) break;
        DrawChain(kind, first);
    }
    StatusLine(CurrentView, "%s", kReady);
    WaitForRelease();
}

std::unique_ptr<BoardObject> MakeVector(const PickedPoint& from, const PickedPoint& to)
{
    return std::make_unique<VectorObject>(from.x, from.y, to.x, to.y);
}

// The trace takes the trace width setting as it is when the segment is made.
std::unique_ptr<BoardObject> MakeTrace(const PickedPoint& from, const PickedPoint& to)
{
    return std::make_unique<TraceObject>(from.x, from.y, to.x, to.y);
}

constexpr ChainKind kLines{"Line", " LINE - Enter first coordinate: ", " LINE - Enter second coordinate: ", MakeVector};
constexpr ChainKind kTraces{"Trace", " TRACE - Enter first coordinate: ", " TRACE - Enter second coordinate: ", MakeTrace};

// --- Pins and holes -------------------------------------------------------------------------------

struct PinDiameters {
    std::int16_t outer;
    std::int16_t second;
    std::int16_t inner;
};

PinDiameters PadDiameters()
{
    return {settings.pinOuterDiameter, settings.pinSecondDiameter, settings.pinInnerDiameter};
}

// A hole is a pin whose three diameters are all the inner one.
PinDiameters HoleDiameters()
{
    return {settings.pinInnerDiameter, settings.pinInnerDiameter, settings.pinInnerDiameter};
}

// A pin at every press until the right button, each a step of this name.
void PlacePins(const char* step, const char* prompt, PinDiameters (*diameters)())
{
    for (;;) {
        StatusLine(CurrentView, "%s", prompt);
        const PickedPoint centre = WaitForPress();
        if (centre.Cancelled()) break;
        const PinDiameters size = diameters();
        AddAndDraw(step, std::make_unique<PinObject>(centre.x, centre.y, size.outer, size.second, size.inner));
        WaitForRelease();
    }
    StatusLine(CurrentView, "%s", kReady);
    WaitForRelease();
}

// --- Texts ----------------------------------------------------------------------------------

// Closes a temporary window still open on the screen before the new text is drawn, so that
// closing it later does not paint over the text.
void CloseMenusNow()
{
    kit::Event closeTemporary = kit::Event::OfType(kit::kCloseTemporaryEvent);
    kit::HandOn(closeTemporary);
}

void PlaceText(const PickedPoint& anchor, const std::string& text)
{
    auto object = std::make_unique<TextObject>(anchor.x, anchor.y, text, settings.textSize);
    BoardObject* added = object.get();
    {
        const EditStep step("Text");
        PutOnBoard(std::move(object));
    }
    CloseMenusNow();
    added->Draw();
}

}  // namespace

void LineCommand()
{
    DrawChains(kLines);
}

void TraceCommand()
{
    DrawChains(kTraces);
}

void PinCommand()
{
    PlacePins("Pin", " PIN - Enter center coordinate: ", PadDiameters);
}

void HoleCommand()
{
    PlacePins("Hole", " HOLE - Enter center coordinate: ", HoleDiameters);
}

// A text at every press, its string, size and direction asked for in the text dialog,
// until the right button or the dialog's Cancel. The dialog opens on the press, so the
// release goes to it rather than being waited for.
void TextCommand()
{
    for (;;) {
        StatusLine(CurrentView, "%s", " Text - Enter text coordinate: ");
        const PickedPoint anchor = WaitForPress();
        if (anchor.Cancelled()) break;
        std::string text;
        if (!TextDialog(text)) {
            CloseMenus();
            break;
        }
        if (text.empty()) {
            ErrorDialog("%s", " No Text Placed. ");
            CloseMenus();
            continue;
        }
        PlaceText(anchor, text);
    }
    StatusLine(CurrentView, "%s", kReady);
}
