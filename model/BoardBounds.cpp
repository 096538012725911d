#include "model/BoardBounds.h"

#include <algorithm>

#include "model/ObjectList.h"

std::optional<BoardBox> BoundsOf(const ObjectList& list)
{
    std::optional<BoardBox> bounds;
    for (const BoardObject& object : list) {
        const BoardBox box = object.Bounds();
        if (box.left > box.right || box.bottom > box.top) continue;  // a component without members
        if (!bounds) {
            bounds = box;
            continue;
        }
        bounds->left = std::min(bounds->left, box.left);
        bounds->bottom = std::min(bounds->bottom, box.bottom);
        bounds->right = std::max(bounds->right, box.right);
        bounds->top = std::max(bounds->top, box.top);
    }
    return bounds;
}
