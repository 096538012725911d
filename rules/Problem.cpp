/*
 * Orders problems by layer, then y, x, rule and measured value.
 */
#include "rules/Problem.h"

#include <tuple>

bool ComesBefore(const Problem& a, const Problem& b)
{
    return std::tie(a.layer, a.place.y, a.place.x, a.rule, a.measured) <
           std::tie(b.layer, b.place.y, b.place.x, b.rule, b.measured);
}
