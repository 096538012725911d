/*
 * Carries out each board edit on the global Board and records the matching BoardChange in History
 * when one exists. Several of these return at once when there is no Board. Additions are measured
 * afterwards: the front object is noted first, then the objects now in front of it are counted.
 * Settings and text edits compare ObjectState snapshots and record only a real difference. Block
 * operations collect what they act on through the callbacks of ObjectList's rectangle operations.
 */
#include "history/BoardEdits.h"

#include <utility>
#include <vector>

#include "history/BoardChanges.h"
#include "history/BoardHistory.h"
#include "history/ObjectPlaces.h"
#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/TextObject.h"
#include "view/BoardView.h"

namespace {

void Record(std::unique_ptr<BoardChange> change)
{
    // Without a history the change object is simply dropped.
    if (History) History->Record(std::move(change));
}

std::size_t CountInFrontOf(const BoardObject* frontBefore)
{
    // Counts from the front until frontBefore; a null frontBefore, for a board that was empty,
    // counts the whole list.
    std::size_t count = 0;
    for (const BoardObject& object : *Board) {
        if (&object == frontBefore) break;
        ++count;
    }
    return count;
}

// The texts at any depth that an edit at (x, y) may offer, with what they hold now: those
// whose reach holds the point (a reach holds every point an object is picked at).
std::vector<std::pair<BoardObject*, ObjectState>> TextsAround(std::int16_t x, std::int16_t y)
{
    std::vector<std::pair<BoardObject*, ObjectState>> texts;
    std::vector<ObjectList*> lists{Board};
    while (!lists.empty()) {
        ObjectList* list = lists.back();
        lists.pop_back();
        for (BoardObject& object : *list) {
            // A component outside the point is skipped along with all its members.
            if (!object.Reach().Holds(x, y)) continue;
            if (object.Kind() == ObjectKind::Text) texts.emplace_back(&object, ObjectState::Of(object));
            // Members are searched for any object whose reach holds the point, text or not, using
            // a stack instead of recursion.
            if (ObjectList* members = object.Members()) lists.push_back(members);
        }
    }
    return texts;
}

}  // namespace

void PutOnBoard(std::unique_ptr<BoardObject> object)
{
    if (!Board || !object) return;
    Board->Add(std::move(object));
    Record(std::make_unique<AddedInFront>(1));
}

void RecordAddedInFront(const BoardObject* frontBefore)
{
    if (!Board) return;
    // When nothing was added, nothing is recorded.
    if (const std::size_t added = CountInFrontOf(frontBefore)) Record(std::make_unique<AddedInFront>(added));
}

void CopyObject(BoardObject& object, std::int16_t dx, std::int16_t dy)
{
    // The front is noted before the copy goes in front of it.
    const BoardObject* const frontBefore = Board ? Board->Front() : nullptr;
    object.CopyBy(dx, dy);
    RecordAddedInFront(frontBefore);
}

// The object first, then each component it leaves empty, outwards; undoing puts them back
// in the opposite order, each component before what goes into it.
void DeleteObject(BoardObject& object)
{
    if (!Board) return;
    std::vector<ObjectList::Step> path = Board->PathTo(object);
    while (!path.empty()) {
        const ObjectPlace place = PlaceAtEnd(path);
        // The place is taken before removal, while the path still leads to the object.
        Record(std::make_unique<Removed>(place, Board->RemoveAt(path)));
        path.pop_back();
        // Example: a text that is the only member of component C has path [C, text]. The text is
        // recorded first; the path becomes [C]; C is now empty, so C goes too; the path empties
        // and the loop ends.
        if (path.empty() || !path.back().object->Members()->Empty()) break;
    }
}

void MoveObject(BoardObject& object, std::int16_t dx, std::int16_t dy)
{
    ReshapeOnBoard(object, [dx, dy](BoardObject& moved) { moved.MoveBy(dx, dy); });
    // Recorded after the move, with the same offsets Redo will apply again.
    Record(std::make_unique<Moved>(object, dx, dy));
}

void ApplySettingsTo(BoardObject& object)
{
    ObjectState before = ObjectState::Of(object);
    ReshapeOnBoard(object, [](BoardObject& modified) { modified.ApplySettings(); });
    ObjectState after = ObjectState::Of(object);
    // An apply that changed nothing records nothing.
    if (!(after == before)) Record(std::make_unique<Restyled>(object, std::move(before), std::move(after)));
}

BoardObject* EditTextAt(std::int16_t x, std::int16_t y)
{
    if (!Board) return nullptr;
    // Snapshots come before EditAt, because the edit changes the text taken.
    const std::vector<std::pair<BoardObject*, ObjectState>> texts = TextsAround(x, y);
    BoardObject* edited = Board->EditAt(x, y);
    for (const auto& [text, before] : texts) {
        // Only the text actually edited is recorded.
        if (text != edited) continue;
        ObjectState after = ObjectState::Of(*text);
        if (!(after == before)) Record(std::make_unique<Restyled>(*text, before, std::move(after)));
    }
    return edited;
}

void Disassemble(BoardObject& component)
{
    if (!Board || !component.Members()) return;
    const BoardObject* const frontBefore = Board->Front();
    component.Explode();
    // The copies are recorded before the component is deleted, so the component's recorded place
    // counts them. Undo first puts the component back at that place, then removes the copies from
    // the front.
    RecordAddedInFront(frontBefore);
    DeleteObject(component);
}

// The objects are erased as their places are found (unless the caller repaints the whole
// view right after, which leaves the same pixels); then they are taken off the board by
// their places in its list, in one pass.
void DeleteBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, bool eraseEach)
{
    if (!Board) return;
    ObjectList::BeforeEach erase;
    // Left empty, no object is erased one by one.
    if (eraseEach) erase = [](BoardObject& object) { object.Erase(); };
    std::vector<std::size_t> places = Board->PlacesInside(x1, y1, x2, y2, erase);
    // Taking removes the objects itself, so the list is changed only here.
    if (!places.empty()) Record(RemovedFromBoard::Taking(*Board, std::move(places)));
}

void MoveBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx, std::int16_t dy)
{
    if (!Board) return;
    std::vector<BoardObject*> moved;
    // The callback gathers each moved object for the change.
    Board->MoveInside(x1, y1, x2, y2, dx, dy, [&moved](BoardObject& object) { moved.push_back(&object); });
    if (!moved.empty()) Record(std::make_unique<MovedTogether>(std::move(moved), dx, dy));
}

void CopyBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx, std::int16_t dy)
{
    if (!Board) return;
    const BoardObject* const frontBefore = Board->Front();
    Board->CopyInside(x1, y1, x2, y2, dx, dy);
    RecordAddedInFront(frontBefore);
}

std::optional<BoardBox> RotateBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                    std::int16_t a, std::int16_t b)
{
    if (!Board) return std::nullopt;
    std::vector<BoardObject*> turned;
    TurnedTogether::OddDirections oddDirections;
    const std::optional<BoardBox> box = Board->RotateInside(x1, y1, x2, y2, a, b, [&](BoardObject& object) {
        turned.push_back(&object);
        // The notes must see each direction before the turn changes it.
        TurnedTogether::NoteOddDirections(object, oddDirections);
    });
    // Nothing is recorded when the rotation returns no box.
    if (box) Record(std::make_unique<TurnedTogether>(std::move(turned), a, b, std::move(oddDirections)));
    return box;
}

void RecordGathered(ComplexObject& part)
{
    Record(std::make_unique<Gathered>(part));
}
