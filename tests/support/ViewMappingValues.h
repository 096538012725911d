// A view's mapping (origin and extent in board units) as plain values, for tests that
// compare a view's mapping with one worked out by hand.
#pragma once

#include <ostream>

#include "view/BoardView.h"

namespace view_test {

struct Mapping {
    int originX, originY, extentX, extentY;
    friend bool operator==(const Mapping&, const Mapping&) = default;
};

inline void PrintTo(const Mapping& m, std::ostream* out)
{
    *out << "origin (" << m.originX << ", " << m.originY << ") extent " << m.extentX << " x " << m.extentY;
}

inline Mapping MappingOf(const BoardView& view)
{
    return {view.originX, view.originY, view.extentX, view.extentY};
}

}  // namespace view_test
