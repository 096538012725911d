/*
 * Keeps nets as disjoint sets of elements. Join merges sets as the figures are found touching, and
 * Finish then numbers each set.
 */
#include "rules/Connectivity.h"

#include <algorithm>
#include <numeric>

Connectivity::Connectivity(std::size_t elements) : parent_(elements)
{
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
}

std::size_t Connectivity::Root(std::size_t element)
{
    while (parent_[element] != element) {
        parent_[element] = parent_[parent_[element]];  // halves the path on the way up
        element = parent_[element];
    }
    return element;
}

void Connectivity::Join(std::size_t a, std::size_t b)
{
    const std::size_t rootA = Root(a), rootB = Root(b);
    // The larger root goes under the smaller, so each root stays the smallest element of its set.
    if (rootA != rootB) parent_[std::max(rootA, rootB)] = std::min(rootA, rootB);
}

void Connectivity::Finish()
{
    constexpr std::size_t kUnnumbered = static_cast<std::size_t>(-1);
    std::vector<std::size_t> numberOfRoot(parent_.size(), kUnnumbered);
    nets_.assign(parent_.size(), 0);
    netCount_ = 0;
    for (std::size_t element = 0; element < parent_.size(); ++element) {
        // Nets get numbers in the order of their smallest element: after Join(1, 3) and Join(0, 4)
        // on five elements, the nets are 0, 1, 2, 1, 0 and the count is 3.
        std::size_t& number = numberOfRoot[Root(element)];
        if (number == kUnnumbered) number = netCount_++;
        nets_[element] = number;
    }
}
