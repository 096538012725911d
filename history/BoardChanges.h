// The kinds of change the history records, each with its undo and redo. Changes to the
// board's own list in bulk (a block, a whole board) work on the list in one pass; the
// others find their object through the lists' index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "history/BoardHistory.h"
#include "history/ObjectPlaces.h"
#include "history/ObjectState.h"

class ComplexObject;
class TextObject;

// `count` objects put at the front of the board (drawn, copied, read from a file).
class AddedInFront final : public BoardChange {
public:
    explicit AddedInFront(std::size_t count) : count_(count) {}
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return count_; }

private:
    std::size_t count_;
    std::vector<std::unique_ptr<BoardObject>> held_;  // while undone, the front one first
};

// One object taken out of its list, at any depth.
class Removed final : public BoardChange {
public:
    Removed(const ObjectPlace& place, std::unique_ptr<BoardObject> held);
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return weight_; }

private:
    ObjectPlace place_;
    std::unique_ptr<BoardObject> held_;
    std::size_t weight_;
};

// Objects taken off the board's own list, each known by its place in the list as it was
// (the front is 0), in list order.
class RemovedFromBoard final : public BoardChange {
public:
    // Takes the objects at `places` (their indexes in the board's list, rising) off the
    // board, as a redo does, and holds them.
    static std::unique_ptr<RemovedFromBoard> Taking(ObjectList& board, std::vector<std::size_t> places);
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return weight_; }

private:
    explicit RemovedFromBoard(std::vector<std::size_t> places) : places_(std::move(places)) {}

    std::vector<std::size_t> places_;
    std::vector<std::unique_ptr<BoardObject>> held_;  // while done
    std::size_t weight_ = 0;
};

// One object moved, at any depth.
class Moved final : public BoardChange {
public:
    Moved(BoardObject& object, std::int16_t dx, std::int16_t dy) : object_(object), dx_(dx), dy_(dy) {}
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return 1; }

private:
    BoardObject& object_;
    std::int16_t dx_;
    std::int16_t dy_;
};

// Objects of the board's own list moved together.
class MovedTogether final : public BoardChange {
public:
    MovedTogether(std::vector<BoardObject*> objects, std::int16_t dx, std::int16_t dy)
        : objects_(std::move(objects)), dx_(dx), dy_(dy)
    {
    }
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return objects_.size(); }

private:
    std::vector<BoardObject*> objects_;
    std::int16_t dx_;
    std::int16_t dy_;
};

// Objects of the board's own list turned a quarter together. Four turns give every object
// back, except the direction of a text outside 0 to 3 (only a file brings one), which a
// turn sets to a real one: those texts, at any depth, keep their direction here.
class TurnedTogether final : public BoardChange {
public:
    // Texts whose direction a turn does not keep (outside 0 to 3), with that direction.
    using OddDirections = std::vector<std::pair<TextObject*, std::int16_t>>;
    // Notes the texts of an object about to turn (itself or, in a component, its members at
    // any depth) whose direction the turn will not keep.
    static void NoteOddDirections(BoardObject& turning, OddDirections& notes);
    // The objects turned, and the odd directions noted before they turned.
    TurnedTogether(std::vector<BoardObject*> objects, std::int16_t a, std::int16_t b, OddDirections oddDirections);
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return objects_.size() + oddDirections_.size(); }

private:
    void Turn(ObjectList& board, int times);

    std::vector<BoardObject*> objects_;
    std::int16_t a_;
    std::int16_t b_;
    OddDirections oddDirections_;
};

// An object whose layer, width, diameters or text changed (ObjectState.h), at any depth.
class Restyled final : public BoardChange {
public:
    Restyled(BoardObject& object, ObjectState before, ObjectState after)
        : object_(object), before_(std::move(before)), after_(std::move(after))
    {
    }
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return 1; }

private:
    BoardObject& object_;
    ObjectState before_;
    ObjectState after_;
};

// The whole board gathered into one component (GatherBoard).
class Gathered final : public BoardChange {
public:
    explicit Gathered(ComplexObject& part) : part_(part) {}
    void Undo(ObjectList& board) override;
    void Redo(ObjectList& board) override;
    std::size_t Weight() const override { return 1; }

private:
    ComplexObject& part_;
    std::unique_ptr<BoardObject> held_;  // while undone, empty
};
