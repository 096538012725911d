/*
 * Shared behaviour of every board object: pool allocation, layer and colour bookkeeping, drawing
 * through DrawFigure, selection by box hit and confirmation, and placing copies on the Board. Most
 * operations are empty here, so each kind overrides only what it has.
 */
#include "model/BoardObject.h"

#include "model/BoardWriter.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "model/ObjectPool.h"
#include "view/BoardView.h"
#include "view/PointEntry.h"
#include "view/StandingFigure.h"

void* BoardObject::operator new(std::size_t size)
{
    // The throwing form turns the pool's null into std::bad_alloc; the nothrow form below passes
    // null on.
    if (void* block = object_pool::Allocate(size)) return block;
    throw std::bad_alloc();
}

void* BoardObject::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return object_pool::Allocate(size);
}

void BoardObject::operator delete(void* block, std::size_t size) noexcept
{
    object_pool::Release(block, size);
}

BoardObject::BoardObject(ObjectKind kind) : layer_(CurrentLayer), colour_(LayerColour(CurrentLayer)), kind_(kind) {}

// next_ is not copied, so a copy starts outside any list.
BoardObject::BoardObject(const BoardObject& other) : layer_(other.layer_), colour_(other.colour_), kind_(other.kind_) {}

void BoardObject::SetPosition(std::int16_t, std::int16_t) {}

void BoardObject::SetCircle(std::int16_t, std::int16_t, std::int16_t) {}

void BoardObject::SetEnds(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}

void BoardObject::Draw()
{
    // Erase below has no visibility test, so hidden objects are still cleared.
    if (LayerVisible(layer_)) DrawFigure(colour_);
}

void BoardObject::Erase()
{
    DrawFigure(kBackgroundColour);
}

void BoardObject::MoveBy(std::int16_t, std::int16_t) {}

void BoardObject::CopyBy(std::int16_t, std::int16_t) {}

void BoardObject::Write(BoardSink& file) const
{
    WriteFormatted(file, " LEVEL %d\n", layer_);
}

void BoardObject::Highlight()
{
    DrawFigure(kHighlightColour);
}

void BoardObject::Unhighlight()
{
    DrawFigure(colour_);
}

// Every class but the conic selects this way, with its box as the hit rectangle.
BoardObject* BoardObject::SelectAt(std::int16_t x, std::int16_t y)
{
    if (!LayerVisible(layer_) || !Hit(x, y)) return nullptr;
    return ConfirmSelection(" Select? ") ? this : nullptr;
}

bool BoardObject::Hit(std::int16_t x, std::int16_t y) const
{
    return Bounds().Holds(x, y);
}

BoardObject* BoardObject::EditAt(std::int16_t, std::int16_t)
{
    return nullptr;
}

void BoardObject::SetLayer(std::int16_t layer)
{
    layer_ = layer;
    colour_ = LayerColour(layer);
}

void BoardObject::Rotate(std::int16_t, std::int16_t) {}

void BoardObject::ApplySettings()
{
    SetLayer(CurrentLayer);
}

void BoardObject::Explode() {}

ObjectList* BoardObject::Members()
{
    return nullptr;
}

void BoardObject::DrawFigure(ObjectColour) {}

BoardBox BoardObject::Bounds() const
{
    return {0, 0, 0, 0};
}

BoardBox BoardObject::Reach() const
{
    return Grown(Bounds(), 0);
}

std::uint8_t BoardObject::Passes() const
{
    return PassBit(layer_);
}

bool BoardObject::ConfirmSelection(const char* prompt)
{
    StatusLine(CurrentView, "%s", prompt);
    Highlight();
    PickedPoint answer;
    {
        // While the guard lives, each repaint of the view highlights the object again; it ends
        // before Unhighlight so the restored colour stays.
        const StandingFigure shown([this] { Highlight(); });
        answer = WaitForPress();
        WaitForRelease();
    }
    Unhighlight();
    // A left press off the view (on the menu bar, say) carries the cancel button too.
    return answer.Left() && !answer.Cancelled();
}

void BoardObject::PlaceCopy(std::unique_ptr<BoardObject> copy, std::int16_t dx, std::int16_t dy)
{
    // Without a Board the copy is dropped and freed as the pointer goes out of scope.
    if (!Board) return;
    // Moved before it joins the Board, which files it by where it is.
    copy->MoveBy(dx, dy);
    // The reference is taken before the move hands ownership to the Board, so the copy can still
    // be drawn.
    BoardObject& placed = *copy;
    Board->Add(std::move(copy));
    placed.Draw();
}
