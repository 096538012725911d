// The boundary walk of the midpoint ellipse algorithm over one quadrant: the offsets
// (x, y) from the centre, in the order the walk visits them, from (a, 0) to (0, b).
// Bands are brushed along a segment with the mirrored copies of these offsets.
#pragma once

#include <vector>

#include "kit/Geometry.h"

// With a = b = 1 the walk visits (1, 0) and (0, 1); with 2, (2, 0), (2, 1), (1, 2) and
// (0, 2). A negative radius visits nothing.
std::vector<kit::Point> MidpointWalk(int a, int b);
