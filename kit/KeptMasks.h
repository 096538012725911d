// Masks for Painter::Mask worked out once and kept by a key: figures whose pixels depend
// only on their size (small bands, filled ellipses) are drawn over and over from the same
// rows. The rows of all masks lie one after another in one store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

class KeptMasks {
public:
    // Keys run from 0 to keys - 1.
    explicit KeptMasks(std::size_t keys) : start_(keys, -1) {}

    // The rows kept for `key`; the first time, make(rows) appends them to the store. The
    // answer is good until the next mask is kept.
    template <typename Make>
    const std::uint64_t* RowsFor(std::size_t key, Make make)
    {
        std::int32_t& start = start_[key];
        if (start < 0) {
            start = static_cast<std::int32_t>(rows_.size());
            make(rows_);
        }
        return rows_.data() + start;
    }

private:
    std::vector<std::int32_t> start_;
    std::vector<std::uint64_t> rows_;
};

}  // namespace kit
