/*
 * Gives each recorded change kind the Undo and Redo that reverse each other on the board's list,
 * called by the history in step order. Changes that take objects off hold them in held_ while off
 * and give them back on the opposite call. Changes that move, turn or restyle keep a reference to
 * their object and reshape it in place. Bulk changes work on the board's own list directly and
 * call Remeasure once afterwards.
 */
#include "history/BoardChanges.h"

#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/TextObject.h"

// --- Objects put at the front ------------------------------------------------------------------

void AddedInFront::Undo(ObjectList& board)
{
    // Takes count_ objects off the front, the front one first, and stops early if the board runs
    // empty.
    for (std::size_t left = count_; left > 0 && !board.Empty(); --left) held_.push_back(board.Remove(board.Front()));
}

void AddedInFront::Redo(ObjectList& board)
{
    // held_ is cleared after the objects are handed over, so the next Undo starts from an empty
    // list.
    PutAll(board, std::move(held_));
    held_.clear();
}

// --- Objects taken away ----------------------------------------------------------------------------

Removed::Removed(const ObjectPlace& place, std::unique_ptr<BoardObject> held)
    : place_(place), held_(std::move(held)), weight_(held_ ? CountWithMembers(*held_) : 0)
{
}

void Removed::Undo(ObjectList& board)
{
    // The object goes back at the place it was taken from; Redo takes it from that same place
    // again.
    PutAt(board, place_, std::move(held_));
}

void Removed::Redo(ObjectList& board)
{
    held_ = TakeFrom(board, place_);
}

std::unique_ptr<RemovedFromBoard> RemovedFromBoard::Taking(ObjectList& board, std::vector<std::size_t> places)
{
    // Built with new because the constructor is private and make_unique cannot reach it.
    std::unique_ptr<RemovedFromBoard> change(new RemovedFromBoard(std::move(places)));
    change->Redo(board);
    // Redo has just filled held_; each object counts with its members.
    for (const std::unique_ptr<BoardObject>& object : change->held_) change->weight_ += CountWithMembers(*object);
    return change;
}

// The list is taken off whole and put back with the removed objects in their places: one
// pass, however many objects there are and wherever they lie.
void RemovedFromBoard::Undo(ObjectList& board)
{
    std::vector<std::unique_ptr<BoardObject>> kept = TakeAll(board);
    std::vector<std::unique_ptr<BoardObject>> whole;
    whole.reserve(kept.size() + held_.size());
    std::size_t nextKept = 0;
    std::size_t nextHeld = 0;
    while (nextKept < kept.size() || nextHeld < held_.size()) {
        // Merges by target index, so places_ must rise. Example: places_ {0, 2}, held X Y, kept A
        // B: index 0 takes X, index 1 takes A, index 2 takes Y, then B, giving X A Y B.
        const bool heldHere = nextHeld < held_.size() && places_[nextHeld] == whole.size();
        whole.push_back(std::move(heldHere ? held_[nextHeld++] : kept[nextKept++]));
    }
    held_.clear();
    PutAll(board, std::move(whole));
}

void RemovedFromBoard::Redo(ObjectList& board)
{
    // Takes the objects at the recorded indexes from the list as it stands, which Undo has just
    // restored.
    held_ = board.TakeAt(places_);
}

// --- Objects moved and turned ----------------------------------------------------------------------

void Moved::Undo(ObjectList& board)
{
    // Moves back by the negated offsets, passing each through Wrap.
    board.Reshape(&object_, [this](BoardObject& object) { object.MoveBy(Wrap(-dx_), Wrap(-dy_)); });
}

void Moved::Redo(ObjectList& board)
{
    board.Reshape(&object_, [this](BoardObject& object) { object.MoveBy(dx_, dy_); });
}

// All at once, and the list measured again after: reshaping them one by one would search
// for each of them.
void MovedTogether::Undo(ObjectList& board)
{
    // Each object is moved in place without a search, then the list is measured once.
    for (BoardObject* object : objects_) object->MoveBy(Wrap(-dx_), Wrap(-dy_));
    board.Remeasure();
}

void MovedTogether::Redo(ObjectList& board)
{
    for (BoardObject* object : objects_) object->MoveBy(dx_, dy_);
    board.Remeasure();
}

namespace {

bool OddDirection(std::int16_t direction)
{
    // Only directions 0 to 3 survive four turns.
    return direction < 0 || direction > 3;
}

}  // namespace

void TurnedTogether::NoteOddDirections(BoardObject& turning, OddDirections& notes)
{
    if (turning.Kind() == ObjectKind::Text) {
        auto& text = static_cast<TextObject&>(turning);
        if (OddDirection(text.Direction())) notes.emplace_back(&text, text.Direction());
    } else if (ObjectList* members = turning.Members()) {
        // Components are searched at any depth for their texts.
        for (BoardObject& member : *members) NoteOddDirections(member, notes);
    }
}

TurnedTogether::TurnedTogether(std::vector<BoardObject*> objects, std::int16_t a, std::int16_t b,
                               OddDirections oddDirections)
    : objects_(std::move(objects)), a_(a), b_(b), oddDirections_(std::move(oddDirections))
{
}

void TurnedTogether::Turn(ObjectList& board, int times)
{
    for (BoardObject* object : objects_) {
        // Each quarter turn uses the same a_ and b_.
        for (int turn = 0; turn < times; ++turn) object->Rotate(a_, b_);
    }
    board.Remeasure();
}

// Three more turns make four.
void TurnedTogether::Undo(ObjectList& board)
{
    // The odd directions are restored after the turns, because a turn sets them to real ones.
    // Example: a text with direction 7 is given a real direction by Redo; three turns restore its
    // geometry, and this loop then restores the 7.
    Turn(board, 3);
    for (const auto& [text, direction] : oddDirections_) {
        board.Reshape(text, [direction](BoardObject& object) {
            auto& turned = static_cast<TextObject&>(object);
            turned.SetText(std::nullopt, turned.Size(), direction);
        });
    }
}

void TurnedTogether::Redo(ObjectList& board)
{
    Turn(board, 1);
}

// --- Settings --------------------------------------------------------------------------------------

void Restyled::Undo(ObjectList& board)
{
    board.Reshape(&object_, [this](BoardObject& object) { before_.ApplyTo(object); });
}

void Restyled::Redo(ObjectList& board)
{
    board.Reshape(&object_, [this](BoardObject& object) { after_.ApplyTo(object); });
}

// --- The board as one component --------------------------------------------------------------------

void Gathered::Undo(ObjectList& board)
{
    // Holds what scattering returns, so Redo can gather the same component back.
    held_ = ScatterComponent(board, part_);
}

void Gathered::Redo(ObjectList& board)
{
    // The held object is handed back as a ComplexObject.
    GatherBoard(board, std::unique_ptr<ComplexObject>(static_cast<ComplexObject*>(held_.release())));
}
