/*
 * Reports each board object of a list to a FigureVisitor as the figure a fabrication output draws
 * for it: traces and lines by their two ends, a pin as a marker, a hole or a pad, and text as one
 * call per stroke. Components are walked into, so their members reach the visitor in the same
 * calls as loose objects. MaskShowsLayer answers whether a visible-layers mask shows a layer.
 */
#include "tools/export/BoardGeometry.h"

#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

// Board coordinates are 16-bit; the figures take them widened to doubles, with no scaling.
StrokePoint At(std::int16_t x, std::int16_t y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

void VisitPin(const PinObject& pin, FigureVisitor& visitor)
{
    const StrokePoint centre = At(pin.X(), pin.Y());
    // The marker test comes first, so a pin that is also a hole is told only as a marker.
    if (pin.IsMarker()) {
        visitor.Marker(pin.Layer(), centre);
    } else if (pin.IsHole()) {
        visitor.Hole(pin.Layer(), centre, pin.OuterDiameter());
    } else {
        visitor.Pad(pin.Layer(), centre, pin.OuterDiameter(), pin.InnerDiameter());
    }
}

void VisitText(const TextObject& text, FigureVisitor& visitor)
{
    const int layer = text.Layer();
    const int size = text.Size();
    ForEachTextStroke(text.X(), text.Y(), text.Text().c_str(), text.Size(), text.EffectiveDirection(),
                      [&](StrokePoint from, StrokePoint to) { visitor.TextStroke(layer, from, to, size); });
}

// The model never asks an object for its class; the fabrication outputs, which give each
// kind its own figure in another format, are the place that has to.
void VisitObject(const BoardObject& object, FigureVisitor& visitor)
{
    if (const auto* trace = dynamic_cast<const TraceObject*>(&object)) {
        const Segment& ends = trace->Ends();
        visitor.Trace(trace->Layer(), At(ends.x1, ends.y1), At(ends.x2, ends.y2), trace->Width());
    } else if (const auto* vector = dynamic_cast<const VectorObject*>(&object)) {
        const Segment& ends = vector->Ends();
        visitor.Line(vector->Layer(), At(ends.x1, ends.y1), At(ends.x2, ends.y2));
    } else if (const auto* pin = dynamic_cast<const PinObject*>(&object)) {
        VisitPin(*pin, visitor);
    } else if (const auto* text = dynamic_cast<const TextObject*>(&object)) {
        VisitText(*text, visitor);
    } else if (const auto* component = dynamic_cast<const ComplexObject*>(&object)) {
        // Members go back through VisitFigures, so components nested in components are flattened
        // to any depth. An object of none of these kinds gives no figure.
        VisitFigures(*const_cast<ComplexObject*>(component)->Members(), visitor);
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
    // Layers above 7 share bit 7: layer 12 with mask 0x80 is shown, and with mask 0x1000 it is
    // not. A negative layer is never shown.
    return (mask >> (layer > 7 ? 7 : layer)) & 1;
}
