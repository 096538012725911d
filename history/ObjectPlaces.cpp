/*
 * Describes where an object lies and moves objects between the board's lists, always through the
 * lists' own calls. PlaceAtEnd turns a path from PathTo into the place that PutAt later uses to
 * put the object back. TakeFrom finds the object afresh from the board. TakeAll and PutAll, like
 * GatherBoard and ScatterComponent, work as pairs, so each of the second calls puts back the order
 * that the first one took apart.
 */
#include "history/ObjectPlaces.h"

#include <utility>

#include "model/ComplexObject.h"
#include "model/ObjectList.h"

ObjectPlace PlaceAtEnd(const std::vector<ObjectList::Step>& path)
{
    if (path.empty()) return {};
    // A path of one step ends in the board's own list, so it has no parent; in a path of three
    // steps the parent is path[1].object.
    BoardObject* parent = path.size() > 1 ? path[path.size() - 2].object : nullptr;
    return {parent, path.back().previous, path.back().object};
}

std::unique_ptr<BoardObject> TakeFrom(ObjectList& board, const ObjectPlace& place)
{
    // Only place.object is used here: its way down is searched again, so its parent and previous
    // are not needed.
    return board.RemoveAt(board.PathTo(*place.object));
}

void PutAt(ObjectList& board, const ObjectPlace& place, std::unique_ptr<BoardObject> object)
{
    if (!place.parent) {
        board.InsertAfter(place.previous, std::move(object));
        return;
    }
    // The member list is changed inside the parent's Reshape callback, not beside it.
    board.Reshape(place.parent, [&](BoardObject& parent) {
        parent.Members()->InsertAfter(place.previous, std::move(object));
    });
}

std::vector<std::unique_ptr<BoardObject>> TakeAll(ObjectList& list)
{
    std::vector<std::unique_ptr<BoardObject>> taken;
    while (!list.Empty()) taken.push_back(list.Remove(list.Front()));
    return taken;
}

void PutAll(ObjectList& list, std::vector<std::unique_ptr<BoardObject>> objects)
{
    // Going from the back puts the last object in first, so the first object ends at the front;
    // {a, b, c} added to a list {x} gives a, b, c, x.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) list.Add(std::move(*object));
}

ComplexObject& GatherBoard(ObjectList& board, std::unique_ptr<ComplexObject> part)
{
    while (!board.Empty()) part->AddMember(board.Remove(board.Front()));
    // The reference is taken before the move, because part is empty after it.
    ComplexObject& gathered = *part;
    board.Add(std::move(part));
    return gathered;
}

std::unique_ptr<BoardObject> ScatterComponent(ObjectList& board, ComplexObject& part)
{
    // The component leaves the board first, so the loop below adds its members to a board that no
    // longer holds it.
    std::unique_ptr<BoardObject> emptied = board.Remove(&part);
    ObjectList& members = *part.Members();
    while (!members.Empty()) board.Add(members.Remove(members.Front()));
    return emptied;
}

// A plain object counts without the walk's list: a block of a large board taken away is
// counted object by object.
std::size_t CountWithMembers(BoardObject& object)
{
    // The walk keeps its own stack instead of recursing; a component holding two plain objects and
    // a component with one member counts 5.
    if (!object.Members()) return 1;
    std::size_t count = 0;
    std::vector<BoardObject*> pending{&object};
    while (!pending.empty()) {
        BoardObject* next = pending.back();
        pending.pop_back();
        ++count;
        if (ObjectList* members = next->Members()) {
            for (BoardObject& member : *members) pending.push_back(&member);
        }
    }
    return count;
}
