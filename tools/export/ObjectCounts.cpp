#include "tools/export/ObjectCounts.h"

#include <cstdio>
#include <vector>

#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

constexpr const char* kKindNames[kObjectKinds] = {"vector", "trace", "pin", "text", "conic", "complex"};

// The model itself never asks an object for its class; a report of what a file holds is
// the one place that has to.
ObjectKind KindOf(const BoardObject& object)
{
    if (dynamic_cast<const TraceObject*>(&object)) return ObjectKind::Trace;
    if (dynamic_cast<const PinObject*>(&object)) return ObjectKind::Pin;
    if (dynamic_cast<const TextObject*>(&object)) return ObjectKind::Text;
    if (dynamic_cast<const ConicObject*>(&object)) return ObjectKind::Conic;
    if (dynamic_cast<const ComplexObject*>(&object)) return ObjectKind::Complex;
    return ObjectKind::Vector;
}

}  // namespace

ObjectCounts CountObjects(const ObjectList& board)
{
    ObjectCounts counts;
    // Member lists still to count, walked without recursion so deep nesting is fine.
    std::vector<const ObjectList*> pending;
    for (const BoardObject& object : board) {
        ++counts.onBoard[static_cast<int>(KindOf(object))];
        if (const ObjectList* members = const_cast<BoardObject&>(object).Members()) pending.push_back(members);
    }
    while (!pending.empty()) {
        const ObjectList* list = pending.back();
        pending.pop_back();
        for (const BoardObject& object : *list) {
            ++counts.inComponents[static_cast<int>(KindOf(object))];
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
