// The pixels of a one-pixel line, as the painter draws it.
#pragma once

#include <algorithm>

namespace kit {

// Bresenham's walk over the longer axis from the first end to the second (dx = |x2 - x1|,
// dy = -|y2 - y1|): `visit` is called at each pixel, each once, and `moveX` and `moveY` move
// the caller's position one pixel along x and along y. The pixels depend on the ends'
// difference alone: a line moved by an offset has its pixels moved by the same offset.
template <typename Visit, typename MoveX, typename MoveY>
void WalkLine(int dx, int dy, Visit visit, MoveX moveX, MoveY moveY)
{
    int error = dx + dy;
    for (int count = std::max(dx, -dy);; --count) {
        visit();
        if (count == 0) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            moveX();
        }
        if (doubled <= dx) {
            error += dx;
            moveY();
        }
    }
}

}  // namespace kit
