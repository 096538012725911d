/*
 * Folds each object's box into one with Union, skipping inverted boxes, so the result stays empty
 * until the first real box.
 */
#include "model/BoardBounds.h"

#include <algorithm>

#include "model/ObjectList.h"

std::optional<BoardBox> BoundsOf(const ObjectList& list)
{
    std::optional<BoardBox> bounds;
    for (const BoardObject& object : list) {
        const BoardBox box = object.Bounds();
        if (box.left > box.right || box.bottom > box.top) continue;  // a component without members
        bounds = bounds ? bounds->Union(box) : box;
    }
    return bounds;
}
