// Compression of the automaton's transition table into the base, default, next and check
// arrays that the scanner looks transitions up in (files/ScannerTables.h tells how).
#pragma once

#include <cstdint>
#include <vector>

#include "files/scangen/Automaton.h"

namespace scangen {

struct CompressedTables {
    // Per state, the template state last: where its row starts in next and check, and the
    // state whose row holds the transitions it does not store itself.
    std::vector<std::int16_t> base;
    std::vector<std::int16_t> defaultState;
    // The stored transitions of all rows, interleaved; check names the owner of each slot
    // (-1 for a free one).
    std::vector<std::int16_t> next;
    std::vector<std::int16_t> check;

    int TemplateState() const { return static_cast<int>(base.size()) - 1; }
};

// Every state defaults to one shared template state whose row is the most common one (all
// transitions to the jam state), and stores only the transitions that differ from it. The
// rows are then fitted into one array, the fullest first, each at the lowest offset where
// its entries fall on free slots.
CompressedTables CompressTransitions(const Automaton& automaton);

}  // namespace scangen
