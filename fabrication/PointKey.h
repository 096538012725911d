// A point of a made board as the key of an ordered map: where pads and holes share a
// centre, and where line ends meet, exactly.
#pragma once

#include <utility>

#include "view/TextStrokes.h"

using PointKey = std::pair<double, double>;

inline PointKey KeyOf(StrokePoint point)
{
    return {point.x, point.y};
}
