// A component: a group of objects that moves, copies, turns, draws and saves as one, with
// a reference point as its handle. Members may be components again, to any depth. The
// component's own layer is written and tested by the rectangle operations, but drawing and
// selection go by the members' layers.
#pragma once

#include <memory>
#include <string>

#include "model/BoardObject.h"
#include "model/ObjectList.h"

class ComplexObject final : public BoardObject {
public:
    ComplexObject(std::int16_t x, std::int16_t y);

    // Sets the reference point only; the members stay where they are.
    void SetPosition(std::int16_t x, std::int16_t y) override;
    void Draw() override;
    void Erase() override;
    void MoveBy(std::int16_t dx, std::int16_t dy) override;
    // A deep copy at the front of the Board; members are copied through their own CopyBy.
    void CopyBy(std::int16_t dx, std::int16_t dy) override;
    void Write(BoardSink& file) const override;
    void Highlight() override;
    void Unhighlight() override;
    // Offers the whole component with "Select? " whatever its own layer; when the point lies
    // outside its box or the user declines, offers the members under the point instead.
    BoardObject* SelectAt(std::int16_t x, std::int16_t y) override;
    BoardObject* EditAt(std::int16_t x, std::int16_t y) override;
    // The smallest corners of the members, starting from (32767, 32767), and the largest,
    // starting from (0, 0): a component that lies wholly left of or below the origin
    // reports (0, 0) as its upper-right corner.
    BoardBox Bounds() const override;
    // The box and the members' reaches.
    BoardBox Reach() const override;
    std::uint8_t Passes() const override;
    void Rotate(std::int16_t a, std::int16_t b) override;
    // Copies of every member onto the Board in place; the component itself is unchanged.
    void Explode() override;
    ObjectList* Members() override;

    // The member goes to the front of the member list; the component owns it.
    void AddMember(std::unique_ptr<BoardObject> member);

    // A label the component commands give ("PART", "PIN"); nothing reads it, it is neither
    // written nor copied.
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Name() const { return name_; }

private:
    std::int16_t x_;
    std::int16_t y_;
    ObjectList members_;
    std::string name_;
};
