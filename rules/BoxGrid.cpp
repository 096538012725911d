#include "rules/BoxGrid.h"

#include <algorithm>
#include <climits>

namespace {

// The cell count stays within a few cells a box, so a board with a few figures far apart
// does not allocate a grid of mostly empty cells.
constexpr std::int64_t kCellsPerBox = 4;
constexpr std::int64_t kFewestCells = 64;

std::int64_t Span(std::int64_t low, std::int64_t high)
{
    return high - low + 1;
}

}  // namespace

FineBox BoxOf(const Capsule& capsule)
{
    return {std::min(capsule.from.x, capsule.to.x) - capsule.radius,
            std::min(capsule.from.y, capsule.to.y) - capsule.radius,
            std::max(capsule.from.x, capsule.to.x) + capsule.radius,
            std::max(capsule.from.y, capsule.to.y) + capsule.radius};
}

std::vector<FineBox> BoxesOf(const std::vector<Capsule>& capsules)
{
    std::vector<FineBox> boxes;
    boxes.reserve(capsules.size());
    for (const Capsule& capsule : capsules) boxes.push_back(BoxOf(capsule));
    return boxes;
}

BoxGrid::BoxGrid(const std::vector<FineBox>& boxes, std::int64_t reach)
    : half_((std::max<std::int64_t>(reach, 0) + 1) / 2)
{
    grown_.reserve(boxes.size());
    for (const FineBox& box : boxes) grown_.push_back(Grown(box));
    if (grown_.empty()) {
        starts_ = {0, 0};
        return;
    }
    bounds_ = {LLONG_MAX, LLONG_MAX, LLONG_MIN, LLONG_MIN};
    // A cell about twice as wide as an average box: most boxes fall in one to four cells.
    long double sizes = 0;
    for (const FineBox& box : grown_) {
        bounds_.left = std::min(bounds_.left, box.left);
        bounds_.bottom = std::min(bounds_.bottom, box.bottom);
        bounds_.right = std::max(bounds_.right, box.right);
        bounds_.top = std::max(bounds_.top, box.top);
        sizes += std::max(Span(box.left, box.right), Span(box.bottom, box.top));
    }
    const std::int64_t count = static_cast<std::int64_t>(grown_.size());
    size_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(2 * sizes / count));
    const std::int64_t width = Span(bounds_.left, bounds_.right), height = Span(bounds_.bottom, bounds_.top);
    const std::int64_t mostCells = kCellsPerBox * count + kFewestCells;
    while ((width / size_ + 1) * (height / size_ + 1) > mostCells) size_ *= 2;
    columns_ = width / size_ + 1;
    rows_ = height / size_ + 1;

    // Count the boxes of each cell, then file them, cell by cell.
    const std::size_t cells = static_cast<std::size_t>(columns_ * rows_);
    starts_.assign(cells + 1, 0);
    auto forEachCell = [&](const FineBox& box, auto&& act) {
        const Cell low = CellOf(box.left, box.bottom), high = CellOf(box.right, box.top);
        for (std::int64_t row = low.row; row <= high.row; ++row) {
            for (std::int64_t column = low.column; column <= high.column; ++column) {
                act(static_cast<std::size_t>(row * columns_ + column));
            }
        }
    };
    for (const FineBox& box : grown_) forEachCell(box, [&](std::size_t cell) { ++starts_[cell + 1]; });
    for (std::size_t cell = 0; cell < cells; ++cell) starts_[cell + 1] += starts_[cell];
    entries_.resize(starts_[cells]);
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < grown_.size(); ++i) {
        forEachCell(grown_[i], [&](std::size_t cell) { entries_[next[cell]++] = static_cast<std::uint32_t>(i); });
    }
}
