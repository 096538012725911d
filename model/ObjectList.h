// The container of board objects: a singly linked list that owns its objects and keeps
// them newest first. The Board is one such list; every component holds its members in
// another. Every walk starts at the front, so where objects overlap the newest one is
// offered, drawn and written first.
//
// The link to the next object lives inside each object (BoardObject's next_), so a plain
// object and its place in the list are a single heap block.
//
// The list's index: the list is cut into runs of consecutive objects (up to 64, about 32
// each), and each run keeps how many objects it holds, its first and last object, the
// union of their reaches (BoardObject::Reach) and of their drawing passes. A pick, a
// rectangle or a drawing skips every run whose reach it cannot meet, without touching its
// objects, and still meets the rest in list order. A run's reach may be larger than its
// objects' (it only shrinks when the run is measured again), never smaller.
//
// Keeping the index right: every change to what a list holds goes through Add, InsertAfter
// and Remove (and the rectangle operations, which use them or keep the runs themselves);
// every change to an object's geometry, layer or members while it is in a list (at any
// depth) goes through Reshape. Code that changes an object behind the list's back leaves
// the index wrong: the object may then be missed by picks and drawing, or drawn as the
// drawing lists kept from the last frame have it. Undoing a change uses the same calls:
// Remove takes an object out, InsertAfter puts it back after the object that preceded it
// (Add when it was the front), Reshape moves it back. Check (for tests) compares every run
// with its objects.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardObject.h"
#include "model/BoardUnits.h"

class BoardSink;
class PassLists;
struct ShownArea;

class ObjectList {
public:
    ObjectList() = default;
    // Destroys every object, nested members included, without recursion and without
    // drawing anything.
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    // Puts the object at the front; the list owns it from now on. Constant time.
    void Add(std::unique_ptr<BoardObject> object);
    // Puts the object right after `previous` (which this list holds, not a member of one of
    // its components); at the front when `previous` is none. False, and the object
    // destroyed, when the list does not hold `previous`.
    bool InsertAfter(const BoardObject* previous, std::unique_ptr<BoardObject> object);
    // Unlinks this very object and hands it back: dropping the result destroys it (remove
    // with deletion), keeping it takes it over (remove without deletion). None, and the
    // list unchanged, when the list does not hold the object. The pointer alone is compared
    // (it may name an object already gone), so the walk goes up to the object: constant
    // time for the front, which is where undoing a copy or a placement finds its objects.
    std::unique_ptr<BoardObject> Remove(BoardObject* object);
    // One level of the way from a list down to an object inside a component: the list, its
    // run that holds what lies there, the object before that in the list (none at the
    // front), and what lies there: a component, or at the way's end the object itself.
    struct Step {
        ObjectList* list;
        std::size_t run;
        BoardObject* previous;
        BoardObject* object;
    };
    // The way from this list down to the object, this list's step first and the object's
    // own last; empty when the object is nowhere here. Only runs and components whose reach
    // holds the object's are searched.
    std::vector<Step> PathTo(const BoardObject& object);
    // Takes the object at the end of the way out of its list and hands it over; the runs
    // of the components it was inside of are measured again. The way is one PathTo gave,
    // with no list on it changed since but by RemoveAt of a longer way (so an emptied
    // component can follow its last member). None for an empty way.
    std::unique_ptr<BoardObject> RemoveAt(const std::vector<Step>& path);
    // Changes an object that this list holds, at any depth: `change(object)` may move,
    // turn, resize or re-layer it (for a component, also change its members' geometry),
    // but may not add or remove objects. Afterwards the runs that hold it, and those that
    // hold the components it is inside of, are measured again. When the list does not
    // hold the object the change is still made. Returns whether the list holds it.
    template <typename Change>
    bool Reshape(BoardObject* object, Change change);

    // Measures every run again from its objects: for a component whose members all moved
    // or turned with it, and after many objects of the list changed at once (undoing a
    // block operation), where reshaping them one by one would search for each.
    void Remeasure();

    // Draws every visible object in passes from layer 7 down to 0; each pass narrows the
    // visible-layers mask to its layer, and the mask is put back afterwards. Objects whose
    // figure cannot reach the current view's clip region are skipped. The objects of each
    // pass are kept after drawing: a later frame of this list that can show no more, with no
    // list changed since, draws from them without walking the list.
    void DrawAll();
    // Writes every object's record, from the front.
    void WriteAll(BoardSink& file) const;

    // The first object under (x, y) that the user accepts, offering each in turn.
    BoardObject* FindAt(std::int16_t x, std::int16_t y);
    // The same walk with each object's EditAt; the edited object's run is measured again.
    BoardObject* EditAt(std::int16_t x, std::int16_t y);

    // The rectangle operations act on every object on a visible layer whose box lies wholly
    // inside the rectangle (x1, y1) - (x2, y2), corners in either order, edges included.
    // Those with a result return the last object they acted on, or none.
    BoardObject* HighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    BoardObject* UnhighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    BoardObject* CopyInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx,
                            std::int16_t dy);
    // Moving and turning call `before` (when given) with each object just before they act
    // on it, in list order: a record of the change is made in the same walk. (PlacesInside
    // takes such a hook as well.)
    using BeforeEach = std::function<void(BoardObject&)>;
    BoardObject* MoveInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx,
                            std::int16_t dy, const BeforeEach& before = {});
    // Returns the smallest box that holds every object it turned, as they lie now; none
    // when it turned nothing.
    std::optional<BoardBox> RotateInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                         std::int16_t a, std::int16_t b, const BeforeEach& before = {});
    // The places of the objects a rectangle operation would act on now: how many objects
    // come before each, rising. A run the rectangle cannot meet is counted without visiting
    // its objects. `each` (when given) is called with each object in the same walk.
    std::vector<std::size_t> PlacesInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                          const BeforeEach& each = {});
    // Takes the objects at these places (rising; places past the end are ignored) out of the
    // list and hands them over in list order. Runs before a place are stepped over by their
    // counts, and the walk ends at the last place.
    std::vector<std::unique_ptr<BoardObject>> TakeAt(const std::vector<std::size_t>& places);

    BoardObject* Front() const { return head_.get(); }
    bool Empty() const { return !head_; }

    // The union of the runs' reaches (which hold every object's), and of their drawing
    // passes; for an empty list an inside-out box and none.
    BoardBox Reach() const;
    std::uint8_t Passes() const;

    // What is wrong with the index, here and in every component's member list, against a
    // walk of the objects: empty when nothing is.
    std::string Check() const;

    // Walks the objects from the front. Removing the object an iterator stands on ends the
    // walk there (its link goes with it): to empty a list, take its Front() until Empty().
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = BoardObject;
        using difference_type = std::ptrdiff_t;
        using pointer = BoardObject*;
        using reference = BoardObject&;

        Iterator() = default;
        explicit Iterator(BoardObject* object) : object_(object) {}
        BoardObject& operator*() const { return *object_; }
        BoardObject* operator->() const { return object_; }
        Iterator& operator++()
        {
            object_ = object_->next_.get();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        BoardObject* object_ = nullptr;
    };
    Iterator begin() const { return Iterator(head_.get()); }
    Iterator end() const { return Iterator(); }

private:
    // Consecutive objects of the list, `first` nearest the front. An emptied run keeps its
    // place with no objects until the next rectangle deletion drops it.
    struct Run {
        BoardObject* first = nullptr;
        BoardObject* last = nullptr;
        std::uint32_t count = 0;
        std::uint8_t passes = 0;
        BoardBox reach = {0, 0, 0, 0};
    };
    // Where an object lies in this list: its run, the link that points at it, and the
    // object that link lives in (none at the front).
    struct Place {
        std::size_t run;
        std::unique_ptr<BoardObject>* slot;
        BoardObject* previous;
    };
    // The object's place, searching only the runs whose reach holds `reach` (the object's
    // own), or every run without touching the object when none is given; false when the
    // list does not hold it.
    bool Locate(const BoardObject* object, const BoardBox* reach, Place& place);
    // Measures the run again from its objects.
    void Refit(std::size_t run);
    // Drawing: the objects of the given passes that the area may show, into each pass's
    // list in list order, components' members in their component's place.
    void Gather(const ShownArea& area, std::uint8_t passes, PassLists& lists) const;
    // The first object under the point, newest first, for which `take` gives an object, and
    // the run it lies in.
    template <typename Take>
    std::pair<BoardObject*, std::size_t> FirstAt(std::int16_t x, std::int16_t y, Take take);
    // Takes the object at `slot`, which lies in run `run`, out of the run and the list.
    std::unique_ptr<BoardObject> Unlink(std::size_t run, std::unique_ptr<BoardObject>* slot,
                                        BoardObject* previous);
    // Halves a run that grew past the longest a run may be.
    void SplitIfLong(std::size_t run);

    // Calls act(object), or act(object, place), on every selected object of the rectangle,
    // run by run, and measures each run again afterwards when `reshapes`. Objects put in
    // front of the list meanwhile (copies) are not met.
    template <typename Action>
    BoardObject* ForEachInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, bool reshapes,
                               Action act);

    std::unique_ptr<BoardObject> head_;
    std::vector<Run> runs_;  // the run at the list's end first, the front run last
};

template <typename Change>
bool ObjectList::Reshape(BoardObject* object, Change change)
{
    const std::vector<Step> path = object ? PathTo(*object) : std::vector<Step>{};
    if (object) change(*object);
    const bool held = !path.empty();
    for (auto step = path.rbegin(); step != path.rend(); ++step) step->list->Refit(step->run);
    return held;
}

// The drawing that the user edits. The program creates it at start-up; tests set their own.
extern ObjectList* Board;

// Changes the object through the Board's Reshape, or directly when there is no Board.
template <typename Change>
void ReshapeOnBoard(BoardObject& object, Change change)
{
    if (Board) {
        Board->Reshape(&object, change);
    } else {
        change(object);
    }
}
