#include "model/ComplexObject.h"

#include <algorithm>

#include "files/BoardWriter.h"

ComplexObject::ComplexObject(std::int16_t x, std::int16_t y) : x_(x), y_(y) {}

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
        if (Board->Front() != frontBefore) copy.AddMember(Board->Remove(Board->Front()));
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

void ComplexObject::LowerLeft(std::int16_t& x, std::int16_t& y) const
{
    x = 32767;
    y = 32767;
    for (const BoardObject& member : members_) {
        std::int16_t memberX = x;
        std::int16_t memberY = y;
        member.LowerLeft(memberX, memberY);
        x = std::min(x, memberX);
        y = std::min(y, memberY);
    }
}

void ComplexObject::UpperRight(std::int16_t& x, std::int16_t& y) const
{
    x = 0;
    y = 0;
    for (const BoardObject& member : members_) {
        std::int16_t memberX = x;
        std::int16_t memberY = y;
        member.UpperRight(memberX, memberY);
        x = std::max(x, memberX);
        y = std::max(y, memberY);
    }
}

void ComplexObject::Rotate(std::int16_t a, std::int16_t b)
{
    QuarterTurn(x_, y_, a, b);
    for (BoardObject& member : members_) member.Rotate(a, b);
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
