// How many objects of each kind a board holds: those on the board itself, and apart from
// them those inside components (at any depth).
#pragma once

#include <array>
#include <ostream>

class ObjectList;

enum class ObjectKind { Vector, Trace, Pin, Text, Conic, Complex };
inline constexpr int kObjectKinds = 6;

struct ObjectCounts {
    std::array<long, kObjectKinds> onBoard{};
    std::array<long, kObjectKinds> inComponents{};
};

ObjectCounts CountObjects(const ObjectList& board);

// One line per kind: its name, the count on the board and the count inside components.
void PrintCounts(const ObjectCounts& counts, std::ostream& out);
