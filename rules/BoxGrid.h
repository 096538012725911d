// Finding the figures that come near each other without comparing each with every other:
// the boxes of the figures, grown by half a reach on every side, are filed in the cells of
// a uniform grid, and only boxes that share a cell are compared. A pair of boxes that
// overlap shares every cell of their overlap; it is handed on only from the cell that
// holds the lower-left corner of the overlap, so each pair comes once.
//
// Any two figures closer than the reach have grown boxes that overlap, so no such pair is
// missed; the caller decides with the exact geometry which candidates are really near.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/ExactGeometry.h"

struct FineBox {
    std::int64_t left = 0;
    std::int64_t bottom = 0;
    std::int64_t right = 0;
    std::int64_t top = 0;
};

FineBox BoxOf(const Capsule& capsule);
// The box of each capsule, in their order.
std::vector<FineBox> BoxesOf(const std::vector<Capsule>& capsules);

class BoxGrid {
public:
    // Files the boxes; pairs whose boxes lie within `reach` of each other are candidates.
    BoxGrid(const std::vector<FineBox>& boxes, std::int64_t reach);

    // Calls visit(i, j), i < j, once for every pair of the grid's boxes within reach.
    template <typename Visit>
    void ForEachPair(Visit&& visit) const
    {
        for (std::size_t cell = 0; cell + 1 < starts_.size(); ++cell) {
            const std::size_t first = starts_[cell], end = starts_[cell + 1];
            for (std::size_t i = first; i < end; ++i) {
                for (std::size_t j = i + 1; j < end; ++j) {
                    const std::uint32_t a = entries_[i], b = entries_[j];
                    if (FirstSharedCell(grown_[a], grown_[b]) == cell) visit(std::min(a, b), std::max(a, b));
                }
            }
        }
    }

    // Calls visit(i) once for every box of the grid within reach of `box`.
    template <typename Visit>
    void ForEachNear(const FineBox& box, Visit&& visit) const
    {
        const FineBox query = Grown(box);
        if (!Overlap(query, bounds_)) return;
        const Cell first = CellOf(std::max(query.left, bounds_.left), std::max(query.bottom, bounds_.bottom));
        const Cell last = CellOf(std::min(query.right, bounds_.right), std::min(query.top, bounds_.top));
        for (std::int64_t row = first.row; row <= last.row; ++row) {
            for (std::int64_t column = first.column; column <= last.column; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row * columns_ + column);
                for (std::size_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
                    const std::uint32_t b = entries_[i];
                    if (FirstSharedCell(query, grown_[b]) == cell) visit(b);
                }
            }
        }
    }

private:
    static bool Overlap(const FineBox& a, const FineBox& b)
    {
        return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
    }
    FineBox Grown(const FineBox& box) const
    {
        return {box.left - half_, box.bottom - half_, box.right + half_, box.top + half_};
    }
    struct Cell {
        std::int64_t column;
        std::int64_t row;
    };
    Cell CellOf(std::int64_t x, std::int64_t y) const
    {
        return {(x - bounds_.left) / size_, (y - bounds_.bottom) / size_};
    }
    // The cell of the lower-left corner of the two boxes' overlap; none (the number of
    // cells) when they do not overlap.
    std::size_t FirstSharedCell(const FineBox& a, const FineBox& b) const
    {
        if (!Overlap(a, b)) return starts_.size();
        const Cell cell = CellOf(std::max(a.left, b.left), std::max(a.bottom, b.bottom));
        return static_cast<std::size_t>(cell.row * columns_ + cell.column);
    }

    std::int64_t half_ = 0;  // half the reach, rounded up
    std::vector<FineBox> grown_;
    FineBox bounds_;          // of the grown boxes
    std::int64_t size_ = 1;   // of a cell, both ways
    std::int64_t columns_ = 1;
    std::int64_t rows_ = 1;
    std::vector<std::size_t> starts_;     // cell c holds entries_[starts_[c] .. starts_[c + 1])
    std::vector<std::uint32_t> entries_;  // box numbers, cell by cell
};
