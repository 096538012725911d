// The fabrication tests' own reading of a board, apart from the export's: every object at any
// depth, and what each pin is on the made board. A marker has no outer and no second
// diameter; a bare hole has all three equal; any other pin with a hole is plated through
// every copper layer; one without a hole is a surface pad on its own layer. Only layers 0 to
// 15 are made.
#pragma once

#include <functional>

#include "model/ObjectList.h"
#include "model/PinObject.h"

inline void ForEachObject(ObjectList& list, const std::function<void(BoardObject&)>& act)
{
    for (BoardObject& object : list) {
        act(object);
        if (ObjectList* members = object.Members()) ForEachObject(*members, act);
    }
}

inline bool IsMadeLayer(int layer)
{
    return layer >= 0 && layer <= 15;
}
inline bool IsMarker(const PinObject& pin)
{
    return pin.OuterDiameter() == 0 && pin.SecondDiameter() == 0;
}
inline bool IsBareHole(const PinObject& pin)
{
    return !IsMarker(pin) && pin.OuterDiameter() == pin.SecondDiameter() &&
           pin.SecondDiameter() == pin.InnerDiameter();
}
inline bool IsPlated(const PinObject& pin)
{
    return !IsMarker(pin) && !IsBareHole(pin) && pin.InnerDiameter() > 0;
}
inline bool IsSurfacePad(const PinObject& pin)
{
    return !IsMarker(pin) && !IsBareHole(pin) && pin.InnerDiameter() <= 0;
}
