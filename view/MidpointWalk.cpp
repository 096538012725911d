#include "view/MidpointWalk.h"

#include <cstdint>

// The decision variable d tells on which side of the ellipse the midpoint between the two
// candidate pixels lies. The first region steps in y while the slope is shallower than
// -1 (px > py), the second steps in x down to 0. Everything is in 64 bits: with 16-bit
// squares a band more than 362 pixels wide would overflow and be drawn as a wrong shape,
// and wherever the narrow form does not overflow the visited offsets are the same.
std::vector<kit::Point> MidpointWalk(int a, int b)
{
    std::vector<kit::Point> visited;
    const std::int64_t a2 = static_cast<std::int64_t>(a) * a;
    const std::int64_t b2 = static_cast<std::int64_t>(b) * b;
    const std::int64_t twoA2 = 2 * a2;
    const std::int64_t twoB2 = 2 * b2;
    std::int64_t x = a;
    std::int64_t y = 0;
    std::int64_t px = twoB2 * a;
    std::int64_t py = 0;
    std::int64_t d = a2 - b2 * a + b2 / 4;

    while (px > py) {
        visited.push_back({static_cast<int>(x), static_cast<int>(y)});
        ++y;
        py += twoA2;
        if (d < 0) {
            d += py + a2;
        } else {
            --x;
            px -= twoB2;
            d += py + a2 - px;
        }
    }

    d += (3 * (b2 - a2) / 2 - (px + py)) / 2;
    while (x >= 0) {
        visited.push_back({static_cast<int>(x), static_cast<int>(y)});
        --x;
        px -= twoB2;
        if (d > 0) {
            d += b2 - px;
        } else {
            ++y;
            py += twoA2;
            d += py + b2 - px;
        }
    }
    return visited;
}
