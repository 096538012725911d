/*
 * Packs the automaton's transition rows into the base, default, next and check arrays that
 * scanner_tables::NextState reads. A template state that jams on every class is appended, and
 * every state names it as its default. Each state stores only the classes where its row differs
 * from the template. Rows are placed fullest first, each at the lowest offset where all its stored
 * classes land on free check slots, so sparse rows fill each other's gaps.
 */
#include "files/scangen/TableCompression.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "files/ScannerTables.h"

namespace scangen {
namespace {

using Row = std::array<std::int16_t, kClassCount>;

// The classes in which `row` differs from `fallback`: the entries a state must store.
std::vector<int> StoredClasses(const Row& row, const Row& fallback) {
    std::vector<int> classes;
    for (int characterClass = 0; characterClass < kClassCount; ++characterClass) {
        if (row[characterClass] != fallback[characterClass]) classes.push_back(characterClass);
    }
    return classes;
}

// The lowest offset at which every one of `classes` falls on a free slot, growing the
// arrays as needed.
int FitRow(const std::vector<int>& classes, std::vector<std::int16_t>& check) {
    for (int base = 0;; ++base) {
        if (check.size() < static_cast<std::size_t>(base + kClassCount)) check.resize(base + kClassCount, -1);
        // A state whose row equals the template stores no classes, so all_of holds at once and it
        // gets base 0. At lookup its slots there belong to other states, so NextState falls
        // through to the template and returns the jam state.
        if (std::all_of(classes.begin(), classes.end(), [&](int c) { return check[base + c] == -1; })) return base;
    }
}

}  // namespace

CompressedTables CompressTransitions(const Automaton& automaton) {
    std::vector<Row> rows = automaton.transitions;
    Row templateRow;
    templateRow.fill(scanner_tables::kJamState);
    rows.push_back(templateRow);
    const int templateState = static_cast<int>(rows.size()) - 1;

    std::vector<std::vector<int>> stored(rows.size());
    for (int state = 0; state < templateState; ++state) stored[state] = StoredClasses(rows[state], templateRow);
    // The template stores all kClassCount classes, so it owns every slot of its own row.
    // NextState's walk along the default states therefore always ends there.
    stored[templateState].resize(kClassCount);
    std::iota(stored[templateState].begin(), stored[templateState].end(), 0);

    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Fuller rows are placed first, while the most slots are still free. The stable sort keeps
    // rows with equal counts in state order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return stored[a].size() > stored[b].size(); });

    CompressedTables tables;
    tables.base.assign(rows.size(), 0);
    tables.defaultState.assign(rows.size(), static_cast<std::int16_t>(templateState));
    for (int state : order) {
        const int base = FitRow(stored[state], tables.check);
        tables.base[state] = static_cast<std::int16_t>(base);
        for (int characterClass : stored[state]) tables.check[base + characterClass] = static_cast<std::int16_t>(state);
    }
    // Every lookup reads base + class for a class below kClassCount: the arrays reach that far.
    const int highestBase = *std::max_element(tables.base.begin(), tables.base.end());
    tables.check.resize(std::max<std::size_t>(tables.check.size(), highestBase + kClassCount), -1);
    tables.next.assign(tables.check.size(), scanner_tables::kJamState);
    for (std::size_t state = 0; state < rows.size(); ++state) {
        for (int characterClass : stored[state]) tables.next[tables.base[state] + characterClass] = rows[state][characterClass];
    }
    return tables;
}

}  // namespace scangen
