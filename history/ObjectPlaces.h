// Where an object lies on the board, and the moves between lists that the editing
// operations and their records make. Every move goes through the lists' own calls (Add,
// InsertAfter, Remove, and Reshape of the component whose members change), so that each
// list's index stays right (model/ObjectList.h).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/BoardObject.h"
#include "model/ObjectList.h"

class ComplexObject;

// The place of an object: the component whose member list holds it (none: the board's own
// list) and the object before it in that list (none: it is the first).
struct ObjectPlace {
    BoardObject* parent = nullptr;
    BoardObject* previous = nullptr;
    BoardObject* object = nullptr;
};

// The place of the object at the end of a way down the board's lists (ObjectList::PathTo).
ObjectPlace PlaceAtEnd(const std::vector<ObjectList::Step>& path);

// Takes the object at `place` out of its list and hands it over; none when the board does
// not hold it.
std::unique_ptr<BoardObject> TakeFrom(ObjectList& board, const ObjectPlace& place);
// Puts `object` back at `place`: after the previous object in the parent's list.
void PutAt(ObjectList& board, const ObjectPlace& place, std::unique_ptr<BoardObject> object);

// Every object of the list, taken off front first, so that the list is empty.
std::vector<std::unique_ptr<BoardObject>> TakeAll(ObjectList& list);
// Puts the objects onto the list in front of what it holds, the first one at the front.
void PutAll(ObjectList& list, std::vector<std::unique_ptr<BoardObject>> objects);

// Takes every object off the board into `part` (the board's front first, so the members
// lie in the board's order turned over, as in a component read from a file), and puts
// `part` on the emptied board as its one object.
ComplexObject& GatherBoard(ObjectList& board, std::unique_ptr<ComplexObject> part);
// Puts the members of `part`, the board's one object, back onto the board in their old
// order, and hands over the emptied component.
std::unique_ptr<BoardObject> ScatterComponent(ObjectList& board, ComplexObject& part);

// The object and its members at every depth.
std::size_t CountWithMembers(BoardObject& object);
