#include "history/ObjectPlaces.h"

#include <utility>

#include "model/ComplexObject.h"
#include "model/ObjectList.h"

namespace {

ObjectList& ListOf(ObjectList& board, BoardObject* parent)
{
    return parent ? *parent->Members() : board;
}

}  // namespace

// One nesting level at a time, with a stack of the components still to search instead of
// recursion; each way carries the places above it.
std::vector<ObjectPlace> PlacesDownTo(ObjectList& board, const BoardObject& object)
{
    const BoardBox reach = object.Reach();
    struct Way {
        BoardObject* parent;
        std::vector<ObjectPlace> above;
    };
    std::vector<Way> open{{nullptr, {}}};
    while (!open.empty()) {
        Way way = std::move(open.back());
        open.pop_back();
        BoardObject* previous = nullptr;
        for (BoardObject& candidate : ListOf(board, way.parent)) {
            const ObjectPlace place{way.parent, previous, &candidate};
            if (&candidate == &object) {
                way.above.push_back(place);
                return way.above;
            }
            if (candidate.Members() && reach.Within(candidate.Reach())) {
                Way deeper{&candidate, way.above};
                deeper.above.push_back(place);
                open.push_back(std::move(deeper));
            }
            previous = &candidate;
        }
    }
    return {};
}

std::unique_ptr<BoardObject> TakeFrom(ObjectList& board, const ObjectPlace& place)
{
    if (!place.parent) return board.Remove(place.object);
    std::unique_ptr<BoardObject> taken;
    board.Reshape(place.parent, [&](BoardObject& parent) { taken = parent.Members()->Remove(place.object); });
    return taken;
}

void PutAt(ObjectList& board, const ObjectPlace& place, std::unique_ptr<BoardObject> object)
{
    if (!place.parent) {
        board.InsertAfter(place.previous, std::move(object));
        return;
    }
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
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) list.Add(std::move(*object));
}

ComplexObject& GatherBoard(ObjectList& board, std::unique_ptr<ComplexObject> part)
{
    while (!board.Empty()) part->AddMember(board.Remove(board.Front()));
    ComplexObject& gathered = *part;
    board.Add(std::move(part));
    return gathered;
}

std::unique_ptr<BoardObject> ScatterComponent(ObjectList& board, ComplexObject& part)
{
    std::unique_ptr<BoardObject> emptied = board.Remove(&part);
    ObjectList& members = *part.Members();
    while (!members.Empty()) board.Add(members.Remove(members.Front()));
    return emptied;
}

std::size_t CountWithMembers(BoardObject& object)
{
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
