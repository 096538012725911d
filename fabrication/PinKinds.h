// What a pin becomes on the board a house makes. Its three diameters tell, tested in this
// order:
//   marker            outer and second diameter both 0   a connection point: nothing is made
//   non-plated hole   outer = second = inner             a bare hole, drilled, no copper
//   plated pad        every other pin with a hole        a pad on every copper layer, drilled
//                                                        once and plated through
//   surface pad       every other pin, hole 0 or less    a pad on its own layer only, never
//                                                        drilled
#pragma once

class PinObject;

enum class PinKind { Marker, NonPlatedHole, PlatedPad, SurfacePad };

PinKind KindOfPin(const PinObject& pin);

// Whether a pad (a pin that is neither marker nor hole) with this hole diameter is plated
// through the board.
inline bool PadIsPlated(int holeDiameter)
{
    return holeDiameter > 0;
}
