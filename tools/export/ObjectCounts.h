// The table `veldrin-export check` prints: how many objects of each kind a board holds,
// those on the board itself and apart from them those inside components (at any depth).
#pragma once

#include <ostream>

#include "files/BoardParser.h"

// One line per kind: its name, the count on the board and the count inside components.
void PrintCounts(const ObjectCounts& counts, std::ostream& out);
