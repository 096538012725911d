/*
 * The steps commands share: whether the desktop's modal loops are unwinding, one new object added
 * as a named history step, the posted menu close, and one selection cycle built on the press and
 * release waits.
 */
#include "commands/Interaction.h"

#include "dialogs/Dialogs.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "model/BoardObject.h"
#include "model/ObjectList.h"
#include "view/PointEntry.h"

bool Interrupted()
{
    const kit::Desktop* desktop = kit::CurrentDesktop();
    return desktop && desktop->loops.Unwinding();
}

void AddAndDraw(std::string_view step, std::unique_ptr<BoardObject> object)
{
    if (!Board) return;
    const EditStep named(step);
    // The unique pointer is moved into the Board, so the object is reached afterwards only through
    // this reference, taken first.
    BoardObject& added = *object;
    PutOnBoard(std::move(object));
    added.Draw();
}

void CloseMenus()
{
    if (kit::Desktop* desktop = kit::CurrentDesktop()) {
        desktop->events.Put(kit::Event::OfType(kit::kCloseTemporaryEvent));
    }
}

BoardObject* SelectObject(const char* prompt, const char* nothingFound, bool& cancelled)
{
    StatusLine(CurrentView, "%s", prompt);
    cancelled = WaitForPress().Cancelled();
    if (cancelled) return nullptr;
    // The object is looked for at the release point, not the press point.
    const PickedPoint released = WaitForRelease();
    BoardObject* chosen = Board ? Board->FindAt(released.x, released.y) : nullptr;
    // While unwinding no error dialog is opened; it would only end as cancelled.
    if (!chosen && !Interrupted()) ErrorDialog("%s", nothingFound);
    return chosen;
}
