// The part of the board that its objects take up.
#pragma once

#include <optional>

#include "model/BoardUnits.h"

class ObjectList;

// The smallest box that holds the box of every object of the list (the corners each
// object's LowerLeft and UpperRight report, which the block commands judge "inside" by).
// None for a list without an object that has a box: an empty one, or one that holds only
// components without members.
std::optional<BoardBox> BoundsOf(const ObjectList& list);
