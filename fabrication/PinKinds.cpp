/*
 * Sorts a pin into one kind: marker, then bare hole, then its hole diameter.
 */
#include "fabrication/PinKinds.h"

#include "model/PinObject.h"

PinKind KindOfPin(const PinObject& pin)
{
    if (pin.IsMarker()) return PinKind::Marker;
    if (pin.IsHole()) return PinKind::NonPlatedHole;
    return PadIsPlated(pin.InnerDiameter()) ? PinKind::PlatedPad : PinKind::SurfacePad;
}
