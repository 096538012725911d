#include "model/ComplexObject.h"

#include <algorithm>

#include "model/BoardWriter.h"

ComplexObject::ComplexObject(std::int16_t x, std::int16_t y) : BoardObject(ObjectKind::Complex), x_(x), y_(y) {}

void ComplexObject::SetPosition(std::int16_t x, std::int16_t y)
{
    x_ = x;
    y_ = y;
}

// Inside a drawing pass of an enclosing list only the members of that pass's layer show,
// so over all passes each member is drawn once, in the pass of its own layer.
void ComplexObject::Draw()
{
    members_.DrawAll();
}

void ComplexObject::Erase()
{
    for (BoardObject& member : members_) member.Erase();
}

void ComplexObject::MoveBy(std::int16_t dx, std::int16_t dy)
{
    x_ = Wrap(x_ + dx);
    y_ = Wrap(y_ + dy);
    for (BoardObject& member : members_) member.MoveBy(dx, dy);
    members_.Remeasure();
}

// Each member's CopyBy puts its copy at the front of the Board; the copy is taken from
// there into the new component. A member that makes no copy (a conic) leaves the front as
// it was, and then nothing is taken. The new members end up in reverse order.
void ComplexObject::CopyBy(std::int16_t dx, std::int16_t dy)
{
    if (!Board) return;
    auto created = std::make_unique<ComplexObject>(0, 0);
    ComplexObject& copy = *created;
    Board->Add(std::move(created));
    copy.SetLayer(Layer());
    copy.SetPosition(Wrap(x_ + dx), Wrap(y_ + dy));
    for (BoardObject& member : members_) {
        BoardObject* const frontBefore = Board->Front();
        member.CopyBy(dx, dy);
        if (Board->Front() == frontBefore) continue;
        // The copy is on the Board already, so it takes its members through the Board.
        std::unique_ptr<BoardObject> made = Board->Remove(Board->Front());
        Board->Reshape(&copy, [&made](BoardObject& component) {
            static_cast<ComplexObject&>(component).AddMember(std::move(made));
        });
    }
}

void ComplexObject::Write(BoardSink& file) const
{
    WriteFormatted(file, "complex {\n");
    BoardObject::Write(file);
    WriteFormatted(file, "position %d %d\n", x_, y_);
    members_.WriteAll(file);
    WriteFormatted(file, "}\n");
}

void ComplexObject::Highlight()
{
    for (BoardObject& member : members_) member.Highlight();
}

void ComplexObject::Unhighlight()
{
    for (BoardObject& member : members_) member.Unhighlight();
}

BoardObject* ComplexObject::SelectAt(std::int16_t x, std::int16_t y)
{
    if (Bounds().Holds(x, y) && ConfirmSelection("Select? ")) return this;
    return members_.FindAt(x, y);
}

BoardObject* ComplexObject::EditAt(std::int16_t x, std::int16_t y)
{
    return members_.EditAt(x, y);
}

// The box starts from (32767, 32767) for the lower-left corner and from (0, 0) for the
// upper-right one, so a component whose members all lie below or left of the origin
// reports (0, 0) there.
BoardBox ComplexObject::Bounds() const
{
    BoardBox box{32767, 32767, 0, 0};
    for (const BoardObject& member : members_) box = box.Union(member.Bounds());
    return box;
}

// Read off the member list's runs rather than the members, so that it costs no walk of a
// deep nesting. The box runs from the members' lower-left corners to their upper-right
// ones or to (0, 0), whichever is further, and every member box lies in its reach.
BoardBox ComplexObject::Reach() const
{
    if (members_.Empty()) return kEverywhere;  // the box of no members is turned inside out
    const BoardBox members = members_.Reach();
    return {members.left, members.bottom, std::max<std::int16_t>(members.right, 0),
            std::max<std::int16_t>(members.top, 0)};
}

std::uint8_t ComplexObject::Passes() const
{
    return members_.Passes();
}

void ComplexObject::Rotate(std::int16_t a, std::int16_t b)
{
    QuarterTurn(x_, y_, a, b);
    for (BoardObject& member : members_) member.Rotate(a, b);
    members_.Remeasure();
}

void ComplexObject::Explode()
{
    for (BoardObject& member : members_) member.CopyBy(0, 0);
}

ObjectList* ComplexObject::Members()
{
    return &members_;
}

void ComplexObject::AddMember(std::unique_ptr<BoardObject> member)
{
    members_.Add(std::move(member));
}
