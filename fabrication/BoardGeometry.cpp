/*
 * Turns board objects into calls on a FigureVisitor. VisitFigures walks a list in order, and
 * VisitObject picks the figure by the object's kind. A component recurses back into VisitFigures
 * for its members, so each level of nesting adds one level of calls. KindOfPin sorts pins into
 * markers, holes and pads, and ForEachTextStroke breaks texts into strokes. The 16-bit coordinates
 * are widened to doubles in At alone, so visitors only ever see StrokePoint values.
 */
#include "fabrication/BoardGeometry.h"

#include "fabrication/PinKinds.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

StrokePoint At(std::int16_t x, std::int16_t y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

void VisitPin(const PinObject& pin, FigureVisitor& visitor)
{
    const StrokePoint centre = At(pin.X(), pin.Y());
    switch (KindOfPin(pin)) {
    case PinKind::Marker: visitor.Marker(pin.Layer(), centre); break;
    case PinKind::NonPlatedHole: visitor.Hole(pin.Layer(), centre, pin.OuterDiameter()); break;
    case PinKind::PlatedPad:
    // Plated and surface pads both go to Pad; the inner diameter passed along is what tells them
    // apart.
    case PinKind::SurfacePad: visitor.Pad(pin.Layer(), centre, pin.OuterDiameter(), pin.InnerDiameter()); break;
    }
}

void VisitText(const TextObject& text, FigureVisitor& visitor)
{
    // Layer and size are read once, and every stroke the callback receives carries the same
    // values.
    const int layer = text.Layer();
    const int size = text.Size();
    ForEachTextStroke(text.X(), text.Y(), text.Text().c_str(), text.Size(), text.EffectiveDirection(),
                      [&](StrokePoint from, StrokePoint to) { visitor.TextStroke(layer, from, to, size); });
}

// The fabrication outputs give each kind of object its own figure in another format, so
// they go by the object's class.
void VisitObject(const BoardObject& object, FigureVisitor& visitor)
{
    switch (object.Kind()) {
    case ObjectKind::Trace: {
        const auto& trace = static_cast<const TraceObject&>(object);
        const Segment& ends = trace.Ends();
        visitor.Trace(trace.Layer(), At(ends.x1, ends.y1), At(ends.x2, ends.y2), trace.Width());
        break;
    }
    case ObjectKind::Vector: {
        const Segment& ends = static_cast<const VectorObject&>(object).Ends();
        visitor.Line(object.Layer(), At(ends.x1, ends.y1), At(ends.x2, ends.y2));
        break;
    }
    case ObjectKind::Pin: VisitPin(static_cast<const PinObject&>(object), visitor); break;
    case ObjectKind::Text: VisitText(static_cast<const TextObject&>(object), visitor); break;
    case ObjectKind::Complex: VisitFigures(*const_cast<BoardObject&>(object).Members(), visitor); break;
    case ObjectKind::Conic: break;  // never drawn, so never made
    }
}

}  // namespace

void VisitFigures(const ObjectList& list, FigureVisitor& visitor)
{
    for (const BoardObject& object : list) VisitObject(object, visitor);
}

bool MaskShowsLayer(std::uint16_t mask, int layer)
{
    if (layer < 0) return false;
    // Layers above 7 all test bit 7: with mask 0x80, layers 7, 9 and 15 are shown and layer 3 is
    // not.
    return (mask >> (layer > 7 ? 7 : layer)) & 1;
}
