/*
 * Prints object counts as a fixed-width text table: a header line, then one line for each kind.
 */
#include "tools/export/ObjectCounts.h"

#include <cstdio>

namespace {

// Names in the order of the kind indices used in onBoard and inComponents.
constexpr const char* kKindNames[kObjectKinds] = {"vector", "trace", "pin", "text", "conic", "complex"};

}  // namespace

void PrintCounts(const ObjectCounts& counts, std::ostream& out)
{
    char line[80];
    // The widths 8, 10 and 14 keep the header aligned over the number columns.
    std::snprintf(line, sizeof line, "%-8s %10s %14s\n", "kind", "on board", "in components");
    out << line;
    for (int kind = 0; kind < kObjectKinds; ++kind) {
        std::snprintf(line, sizeof line, "%-8s %10ld %14ld\n", kKindNames[kind], counts.onBoard[kind],
                      counts.inComponents[kind]);
        out << line;
    }
}
