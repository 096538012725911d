#include "commands/ComponentCommands.h"

#include <memory>
#include <string>

#include "boardwindow/Redraw.h"
#include "commands/FileCommands.h"
#include "commands/Interaction.h"
#include "dialogs/Dialogs.h"
#include "files/BoardFile.h"
#include "files/BoardParser.h"
#include "kit/ErrorSystem.h"
#include "model/BoardUnits.h"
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

// Takes every object off the Board, from the front, into a new component "PART" with its
// reference point at (0, 0), which then is the one object of the Board.
ComplexObject& GatherBoard()
{
    auto part = std::make_unique<ComplexObject>(0, 0);
    part->SetName("PART");
    while (!Board->Empty()) part->AddMember(Board->Remove(Board->Front()));
    ComplexObject& gathered = *part;
    Board->Add(std::move(part));
    return gathered;
}

// Puts the component's members back onto the Board as the separate objects they were, in
// their old order, and drops the emptied component.
void Scatter(ComplexObject& part)
{
    const std::unique_ptr<BoardObject> emptied = Board->Remove(&part);
    ObjectList& members = *part.Members();
    while (!members.Empty()) Board->Add(members.Remove(members.Front()));
}

// Saves the whole board as a component whose reference point is `reference`: the file
// gives the members relative to it. On screen the drawing stays where it was. A board that
// is left while the file window shows (the program closing, say) keeps its objects as they
// were, since no component came of it.
void SaveBoardAsComponent(const PickedPoint& reference)
{
    if (!Board) return;
    ComplexObject& part = GatherBoard();
    Board->Reshape(&part, [&reference](BoardObject& gathered) {
        gathered.SetPosition(reference.x, reference.y);
        gathered.MoveBy(Wrap(-reference.x), Wrap(-reference.y));
    });
    SaveComponent();
    Board->Reshape(&part, [&reference](BoardObject& gathered) { gathered.MoveBy(reference.x, reference.y); });
    if (Interrupted()) Scatter(part);
    // The windows uncovered while the file window showed were repainted with the drawing
    // moved to the origin.
    Redraw(CurrentView);
}

// --- Place component -------------------------------------------------------------------------

// Loads a component file; the object read last (the Board's new front), or none when
// nothing came onto the Board.
BoardObject* LoadedComponent()
{
    if (!Board) return nullptr;
    const BoardObject* frontBefore = Board->Front();
    if (!LoadComponent()) return nullptr;
    BoardObject* front = Board->Front();
    return front != frontBefore ? front : nullptr;
}

// The loaded object goes with its reference point (at (0, 0) in the file) to the first
// point; each further point gets a copy of the one placed last. The middle button places
// nothing. A component never placed leaves the Board again.
void PlaceCopies(BoardObject& loaded)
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
            Board->Reshape(&loaded, [&point](BoardObject& placed) { placed.MoveBy(point.x, point.y); });
            loaded.Draw();
            placed = true;
        } else {
            Board->Front()->CopyBy(Wrap(point.x - last.x), Wrap(point.y - last.y));
        }
        last = point;
        // A button held down while the mouse moves would place copy upon copy.
        WaitForRelease();
    }
    if (!placed) {
        Board->Remove(&loaded);
        Redraw(CurrentView);
    }
}

// --- Explode ---------------------------------------------------------------------------------

// A component leaves copies of its members where they were, which cover its figure, and
// goes from whichever list holds it (the Board, or the component it is a member of; a
// component it leaves empty goes too). Any other object stays as it is.
void Disassemble(BoardObject& chosen)
{
    if (!chosen.Members()) return;
    chosen.Explode();
    Board->DeleteAnywhere(&chosen);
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
    AddAndDraw(std::move(pin));
}

// Places one designator text on its layer, and ends.
void PlaceDesignator(const char* prompt, std::int16_t layer)
{
    CloseMenus();
    std::string text;
    StatusLine(CurrentView, "%s", prompt);
    const PickedPoint at = WaitForPress();
    if (!at.Cancelled()) {
        WaitForRelease();
        if (!Interrupted() && TextDialog(text)) AddAndDraw(MakeText(at, text, layer));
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
    if (BoardObject* loaded = LoadedComponent()) PlaceCopies(*loaded);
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
        if (chosen) Disassemble(*chosen);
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
    PlaceDesignator(" Reference - Enter Reference Designator coordinate: ", kReferenceLayer);
}

void PlaceTypeCommand()
{
    PlaceDesignator(" Type - Enter Type Designator coordinate: ", kTypeLayer);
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
        const BoardObject* edited = Board ? Board->EditAt(at.x, at.y) : nullptr;
        if (Interrupted()) break;
        if (!edited) ErrorDialog("Nothing found!");
    }
    StatusLine(CurrentView, " Ready");
    WaitForRelease();
}
