#include "tools/export/ObjectCounts.h"

#include <cstdio>
#include <vector>

#include "model/ObjectList.h"

namespace {

constexpr const char* kKindNames[kObjectKinds] = {"vector", "trace", "pin", "text", "conic", "complex"};

}  // namespace

ObjectCounts CountObjects(const ObjectList& board)
{
    ObjectCounts counts;
    // Member lists still to count, walked without recursion so deep nesting is fine.
    std::vector<const ObjectList*> pending;
    for (const BoardObject& object : board) {
        ++counts.onBoard[static_cast<int>(object.Kind())];
        if (const ObjectList* members = const_cast<BoardObject&>(object).Members()) pending.push_back(members);
    }
    while (!pending.empty()) {
        const ObjectList* list = pending.back();
        pending.pop_back();
        for (const BoardObject& object : *list) {
            ++counts.inComponents[static_cast<int>(object.Kind())];
            if (const ObjectList* members = const_cast<BoardObject&>(object).Members()) pending.push_back(members);
        }
    }
    return counts;
}

void PrintCounts(const ObjectCounts& counts, std::ostream& out)
{
    char line[80];
    std::snprintf(line, sizeof line, "%-8s %10s %14s\n", "kind", "on board", "in components");
    out << line;
    for (int kind = 0; kind < kObjectKinds; ++kind) {
        std::snprintf(line, sizeof line, "%-8s %10ld %14ld\n", kKindNames[kind], counts.onBoard[kind],
                      counts.inComponents[kind]);
        out << line;
    }
}
