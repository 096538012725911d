// How many objects of each kind a board holds: those on the board itself, and apart from
// them those inside components (at any depth).
#pragma once

#include <array>
#include <ostream>

#include "model/BoardObject.h"

class ObjectList;

struct ObjectCounts {
    std::array<long, kObjectKinds> onBoard{};
    std::array<long, kObjectKinds> inComponents{};
};

ObjectCounts CountObjects(const ObjectList& board);

// One line per kind: its name, the count on the board and the count inside components.
void PrintCounts(const ObjectCounts& counts, std::ostream& out);
