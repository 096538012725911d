// The container of board objects: a singly linked list that owns its objects and keeps
// them newest first. The Board is one such list; every component holds its members in
// another. Every walk starts at the front, so where objects overlap the newest one is
// offered, drawn and written first.
//
// The link to the next object lives inside each object (BoardObject's next_), so a plain
// object and its place in the list are a single heap block.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>

#include "model/BoardObject.h"

class BoardSink;

class ObjectList {
public:
    ObjectList() = default;
    // Destroys every object, nested members included, without recursion and without
    // drawing anything.
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    // Puts the object at the front; the list owns it from now on.
    void Add(std::unique_ptr<BoardObject> object);
    // Unlinks this very object and hands it back: dropping the result destroys it (remove
    // with deletion), keeping it takes it over (remove without deletion). None, and the
    // list unchanged, when the list does not hold the object.
    std::unique_ptr<BoardObject> Remove(BoardObject* object);
    // Remove from this list or from the member list of any component in it, at any depth.
    std::unique_ptr<BoardObject> RemoveAnywhere(BoardObject* object);
    // Takes the object out of this list or out of any component in it, at any depth, and
    // destroys it. A component this leaves without members goes too, and so on outward: it
    // has no figure, so nothing could select it any more, yet its empty box would count as
    // inside almost every rectangle. False when the object is nowhere here.
    bool DeleteAnywhere(BoardObject* object);

    // Draws every visible object in passes from layer 7 down to 0; each pass narrows the
    // visible-layers mask to its layer, and the mask is put back afterwards.
    void DrawAll();
    // Writes every object's record, from the front.
    void WriteAll(BoardSink& file) const;

    // The first object under (x, y) that the user accepts, offering each in turn.
    BoardObject* FindAt(std::int16_t x, std::int16_t y);
    // The same walk with each object's EditAt.
    BoardObject* EditAt(std::int16_t x, std::int16_t y);

    // The rectangle operations act on every object on a visible layer whose box lies wholly
    // inside the rectangle (x1, y1) - (x2, y2), corners in either order, edges included.
    // Those with a result return the last object they acted on, or none.
    BoardObject* HighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    BoardObject* UnhighlightInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    void DeleteInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    BoardObject* CopyInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx,
                            std::int16_t dy);
    BoardObject* MoveInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t dx,
                            std::int16_t dy);
    // Returns the smallest box that holds every object it turned, as they lie now; none
    // when it turned nothing.
    std::optional<BoardBox> RotateInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                                         std::int16_t a, std::int16_t b);

    BoardObject* Front() const { return head_.get(); }
    bool Empty() const { return !head_; }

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
    // Calls act(object) on every selected object of the rectangle. The next object is taken
    // before acting, so an action that adds copies at the front of this list never meets them.
    template <typename Action>
    BoardObject* ForEachInside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, Action act);

    std::unique_ptr<BoardObject> head_;
};

// The drawing that the user edits. The program creates it at start-up; tests set their own.
extern ObjectList* Board;
