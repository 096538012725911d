/*
 * Recursion goes one call deeper for each nesting level of components.
 */
#include "model/ComponentNesting.h"

#include <algorithm>

#include "model/ObjectList.h"

int ComponentNesting(const ObjectList& list)
{
    int deepest = 0;
    for (BoardObject& object : list) {
        // Each component adds one to its members' depth.
        if (const ObjectList* members = object.Members()) deepest = std::max(deepest, 1 + ComponentNesting(*members));
    }
    return deepest;
}
