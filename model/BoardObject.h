// The common base of everything a board holds: vectors, traces, pins, conics, texts and
// components. It keeps the layer with the colour that follows from it, and declares the
// operations through which lists, the file reader and the commands handle any object
// without knowing its class.
//
// Objects draw only through the board view's drawing operations on the CurrentView, in
// normal mode; selection asks the user through StatusLine and PickPoint.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <new>

#include "model/BoardUnits.h"
#include "view/Colours.h"

class BoardSink;
class ObjectList;

// The classes of board objects, for reports and exports that tell them apart. Each object
// keeps its own in a byte that would otherwise be padding, so asking costs no call.
enum class ObjectKind : std::uint8_t { Vector, Trace, Pin, Text, Conic, Complex };
inline constexpr int kObjectKinds = 6;

class BoardObject {
public:
    // A new object of the given class lies on the current layer.
    explicit BoardObject(ObjectKind kind);
    virtual ~BoardObject() = default;
    BoardObject& operator=(const BoardObject&) = delete;

    // Objects live in the object pool (model/ObjectPool.h). The size of a deleted object
    // comes from its virtual destructor, so every class shares these.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;

    // --- The operations, in the order of their slots ----------------------------------------
    // Geometry setters for the file reader; they neither erase nor draw.
    virtual void SetPosition(std::int16_t x, std::int16_t y);
    virtual void SetCircle(std::int16_t x, std::int16_t y, std::int16_t radius);
    virtual void SetEnds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    // Draw: in the object's colour when its layer is visible. Erase: in the background
    // colour, whatever the visibility.
    virtual void Draw();
    virtual void Erase();
    // Adds (dx, dy) to every point; no drawing.
    virtual void MoveBy(std::int16_t dx, std::int16_t dy);
    // Puts a copy with the same layer and attributes at the front of the Board, moves it by
    // (dx, dy) and draws it. A caller that needs the copy finds it at the Board's front.
    virtual void CopyBy(std::int16_t dx, std::int16_t dy);
    // Writes the object's record; this base version writes the layer line.
    virtual void Write(BoardSink& file) const;
    // In the highlight colour, and back in the object's colour; no visibility test.
    virtual void Highlight();
    virtual void Unhighlight();
    // Offers the object with " Select? " when (x, y) hits it (see Hit) and its layer is
    // visible; returns it when the user accepts it, none otherwise.
    virtual BoardObject* SelectAt(std::int16_t x, std::int16_t y);
    // Selection followed by an edit; only texts edit, components ask their members.
    virtual BoardObject* EditAt(std::int16_t x, std::int16_t y);
    // The corners of the bounding box (Bounds).
    void LowerLeft(std::int16_t& x, std::int16_t& y) const { Bounds().LowerLeft(x, y); }
    void UpperRight(std::int16_t& x, std::int16_t& y) const { Bounds().UpperRight(x, y); }
    virtual void SetLayer(std::int16_t layer);
    // A quarter turn: every point (x, y) becomes (-y - a, x - b).
    virtual void Rotate(std::int16_t a, std::int16_t b);
    // The current settings: the current layer here, more in traces and pins.
    virtual void ApplySettings();
    // A component puts copies of its members on the Board.
    virtual void Explode();

    // --- Beyond the slots -------------------------------------------------------------------
    // A component's member list; none for every other object. Lets a list reach nested
    // members (to take one out wherever it lies) and tear nesting down without recursion.
    virtual ObjectList* Members();
    ObjectKind Kind() const { return kind_; }

    // The bounding box, both corners in one call (a rectangle asks every object it meets);
    // each kind gives its own. The base has none: (0, 0) twice.
    virtual BoardBox Bounds() const;
    // A box that holds the object's box, every point it can be selected at, and every board
    // point its figure can cover on any view (pens, pads, strokes beyond the box), give or
    // take the pixel a mapping rounds to; the whole plane when the figure may wrap around.
    // Lists keep their objects' reaches to skip what a pick, a rectangle or a view cannot
    // meet (ObjectList.h). This base version is the box.
    virtual BoardBox Reach() const;
    // The drawing passes that can draw the object (PassBit); a component's are its members'.
    virtual std::uint8_t Passes() const;

    std::int16_t Layer() const { return layer_; }
    ObjectColour Colour() const { return colour_; }

protected:
    // A copy has the source's layer and colour and belongs to no list yet.
    BoardObject(const BoardObject& other);

    // The object's figure in the given colour; what Draw, Erase, Highlight and Unhighlight
    // show unless a class overrides them. The base has no figure.
    virtual void DrawFigure(ObjectColour colour);

    // Whether (x, y) picks the object: it lies in the object's box. A class whose box can
    // wrap around the board's last unit measures it in full here.
    virtual bool Hit(std::int16_t x, std::int16_t y) const;

    // Steps of the point selection once the point is known to hit: shows `prompt`,
    // highlights (again at every repaint of the view while it waits), waits for a press
    // and its release, restores the colour. True when the press was the accept button.
    bool ConfirmSelection(const char* prompt);

    // The last steps of every copy: puts `copy` at the front of the Board, moves and draws it.
    static void PlaceCopy(std::unique_ptr<BoardObject> copy, std::int16_t dx, std::int16_t dy);

private:
    friend class ObjectList;

    // The list node lives in the object: the next object of the list that holds this one.
    // Only ObjectList touches it.
    std::unique_ptr<BoardObject> next_;
    std::int16_t layer_;
    ObjectColour colour_;
    ObjectKind kind_;
};
