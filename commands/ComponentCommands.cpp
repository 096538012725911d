#include "commands/ComponentCommands.h"

#include <memory>
#include <optional>
#include <string>

#include "boardwindow/Redraw.h"
#include "commands/FileCommands.h"
#include "commands/Interaction.h"
#include "dialogs/Dialogs.h"
#include "files/BoardParser.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "history/ObjectPlaces.h"
#include "kit/ErrorSystem.h"
#include "model/BoardUnits.h"
#include "model/ComponentNesting.h"
#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "settings/Settings.h"
#include "view/PointEntry.h"

namespace {

// The layers of a component's fields. Those above 7 show and hide with layer 7.
constexpr std::int16_t kReferenceLayer = 12;
constexpr std::int16_t kTypeLayer = 10;
constexpr std::int16_t kConnectCrossLayer = 5;
constexpr std::int16_t kConnectLabelLayer = 6;

// --- Create component ------------------------------------------------------------------------

// Whether the board may become one more level of component: a file of it must read back
// whole, and the reader takes components only so deep.
bool MayWrapBoard()
{
    if (!Board || ComponentNesting(*Board) < kDeepestNesting) return true;
    kit::ErrorSystem::Current().Report(
        "The board cannot become a component: its components already nest %d levels deep, "
        "the deepest a file is read back.",
        kDeepestNesting);
    return false;
}

// Saves the whole board as a component "PART" whose reference point is `reference`: the
// file gives the members relative to it. On screen the drawing stays where it was, now one
// component, which is one step of the history. A board that is left while the file window
// shows (the program closing, say) keeps its objects as they were, since no component came
// of it; the step stays open until then.
void SaveBoardAsComponent(const PickedPoint& reference)
{
    if (!Board) return;
    const EditStep step("Save Component");
    auto made = std::make_unique<ComplexObject>(0, 0);
    made->SetName("PART");
    ComplexObject& part = GatherBoard(*Board, std::move(made));
    Board->Reshape(&part, [&reference](BoardObject& gathered) {
        gathered.SetPosition(reference.x, reference.y);
        gathered.MoveBy(Wrap(-reference.x), Wrap(-reference.y));
    });
    SaveComponent();
    Board->Reshape(&part, [&reference](BoardObject& gathered) { gathered.MoveBy(reference.x, reference.y); });
    if (Interrupted()) {
        ScatterComponent(*Board, part);
    } else {
        RecordGathered(part);
    }
    // The windows uncovered while the file window showed were repainted with the drawing
    // moved to the origin.
    Redraw(CurrentView);
}

// --- Place component -------------------------------------------------------------------------

// The loaded object (the Board's front, read in front of `frontBefore`) goes with its
// reference point (at (0, 0) in the file) to the first point; each further point gets a
// copy of the one placed last. The middle button places nothing. A component never placed
// leaves the Board again. The loading step stays open until the first placement, which
// ends it; each copy is a step of its own.
void PlaceCopies(BoardObject& loaded, const BoardObject* frontBefore, std::optional<EditStep>& loading)
{
    bool placed = false;
    PickedPoint last;
    for (;;) {
        StatusLine(CurrentView, "Enter reference point for object: ");
        const PickedPoint point = WaitForPress();
        if (point.Cancelled()) break;
        if (!point.Left()) continue;
        if (!placed) {
            loaded.Erase();
            RecordAddedInFront(frontBefore);
            MoveObject(loaded, point.x, point.y);
            loaded.Draw();
            loading.reset();
            placed = true;
        } else {
            const EditStep step("Load Component");
            CopyObject(*Board->Front(), Wrap(point.x - last.x), Wrap(point.y - last.y));
        }
        last = point;
        // A button held down while the mouse moves would place copy upon copy.
        WaitForRelease();
    }
    if (!placed) {
        Board->Remove(&loaded);
        // Whatever else the file held stays, as the step.
        RecordAddedInFront(frontBefore);
        Redraw(CurrentView);
    }
}

// --- Connection points and designators -------------------------------------------------------

std::unique_ptr<TextObject> MakeText(const PickedPoint& at, const std::string& text, std::int16_t layer)
{
    auto made = std::make_unique<TextObject>(at.x, at.y, text, settings.textSize);
    made->SetLayer(layer);
    return made;
}

// A component "PIN" of a cross at the connect point and its label.
void AddConnectionPoint(const PickedPoint& connect, const PickedPoint& labelAt, const std::string& label)
{
    auto pin = std::make_unique<ComplexObject>(0, 0);
    pin->SetName("PIN");
    auto cross = std::make_unique<PinObject>(connect.x, connect.y, 0, 0, 0);
    cross->SetLayer(kConnectCrossLayer);
    pin->AddMember(std::move(cross));
    pin->AddMember(MakeText(labelAt, label, kConnectLabelLayer));
    AddAndDraw("Place Pin", std::move(pin));
}

// Places one designator text on its layer, as a step of this name, and ends.
void PlaceDesignator(const char* step, const char* prompt, std::int16_t layer)
{
    CloseMenus();
    std::string text;
    StatusLine(CurrentView, "%s", prompt);
    const PickedPoint at = WaitForPress();
    if (!at.Cancelled()) {
        WaitForRelease();
        if (!Interrupted() && TextDialog(text)) AddAndDraw(step, MakeText(at, text, layer));
    }
    StatusLine(CurrentView, "Ready.");
    WaitForRelease();
}

}  // namespace

void CreateComponentCommand()
{
    if (MayWrapBoard()) {
        StatusLine(CurrentView, " Enter reference point for object: ");
        const PickedPoint reference = WaitForPress();
        if (!reference.Cancelled()) SaveBoardAsComponent(reference);
    }
    StatusLine(CurrentView, " Ready.");
    WaitForRelease();
}

void PlaceComponentCommand()
{
    if (Board) {
        std::optional<EditStep> loading(std::in_place, "Load Component");
        const BoardObject* const frontBefore = Board->Front();
        if (LoadComponent() && Board->Front() != frontBefore) PlaceCopies(*Board->Front(), frontBefore, loading);
    }
    WaitForRelease();
    StatusLine(CurrentView, " Ready.");
}

void ExplodeCommand()
{
    CloseMenus();
    for (;;) {
        bool cancelled = false;
        BoardObject* chosen = SelectObject(" Select object: ", " Nothing found!", cancelled);
        if (cancelled || Interrupted()) break;
        if (chosen) {
            const EditStep step("Disassemble");
            Disassemble(*chosen);
        }
    }
    StatusLine(CurrentView, " Ready");
    WaitForRelease();
}

void PlacePinCommand()
{
    CloseMenus();
    for (;;) {
        StatusLine(CurrentView, "Enter Connect coordinate: ");
        const PickedPoint connect = WaitForPress();
        if (connect.Cancelled()) break;
        StatusLine(CurrentView, "Enter Text coordinate: ");
        const PickedPoint labelAt = WaitForPress();
        if (labelAt.Cancelled()) continue;
        std::string label;
        if (TextDialog(label)) AddConnectionPoint(connect, labelAt, label);
        WaitForRelease();
    }
    StatusLine(CurrentView, "Ready.");
    WaitForRelease();
}

void PlaceRefCommand()
{
    PlaceDesignator("Place Ref", " Reference - Enter Reference Designator coordinate: ", kReferenceLayer);
}

void PlaceTypeCommand()
{
    PlaceDesignator("Place Type", " Type - Enter Type Designator coordinate: ", kTypeLayer);
}

// Texts are reached inside components too: each text under the point is offered in turn
// and the one taken is edited in the text dialog.
void EditFieldCommand()
{
    CloseMenus();
    for (;;) {
        StatusLine(CurrentView, " Select object: ");
        if (WaitForPress().Cancelled()) break;
        const PickedPoint at = WaitForRelease();
        const BoardObject* edited = nullptr;
        {
            const EditStep step("Edit Field");
            edited = EditTextAt(at.x, at.y);
        }
        if (Interrupted()) break;
        if (!edited) ErrorDialog("Nothing found!");
    }
    StatusLine(CurrentView, " Ready");
    WaitForRelease();
}
