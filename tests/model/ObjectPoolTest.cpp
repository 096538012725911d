// The object pool: blocks of every size stay apart while they live, freed blocks are used
// again, and objects of every class go through it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/ObjectPool.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"

namespace {

struct Block {
    unsigned char* memory;
    std::size_t size;
    unsigned char mark;
};

bool StillMarked(const Block& block)
{
    for (std::size_t i = 0; i < block.size; ++i) {
        if (block.memory[i] != block.mark) return false;
    }
    return true;
}

// Blocks of mixed sizes, small and beyond the pooled ones, each filled with its own mark:
// no block may overwrite another, before or after half of them are freed and made again.
TEST(ObjectPool, LiveBlocksNeverOverlap)
{
    const std::size_t sizes[] = {1, 16, 17, 32, 48, 64, 200, 256, 257, 1000};
    std::vector<Block> blocks;
    unsigned char mark = 0;
    const auto make = [&](std::size_t size) {
        auto* memory = static_cast<unsigned char*>(object_pool::Allocate(size));
        ASSERT_NE(memory, nullptr);
        std::memset(memory, ++mark, size);
        blocks.push_back({memory, size, mark});
    };
    for (int round = 0; round < 3000; ++round) {
        for (std::size_t size : sizes) make(size);
    }
    for (std::size_t i = 0; i < blocks.size(); i += 2) object_pool::Release(blocks[i].memory, blocks[i].size);
    std::vector<Block> kept;
    for (std::size_t i = 1; i < blocks.size(); i += 2) kept.push_back(blocks[i]);
    blocks = kept;
    for (int round = 0; round < 1500; ++round) {
        for (std::size_t size : sizes) make(size);
    }
    for (const Block& block : blocks) {
        ASSERT_TRUE(StillMarked(block)) << "a block of " << block.size << " bytes was overwritten";
    }
    for (const Block& block : blocks) object_pool::Release(block.memory, block.size);
}

TEST(ObjectPool, BoardObjectsOfEveryClassAreMadeAndFreed)
{
    std::vector<std::unique_ptr<BoardObject>> objects;
    for (int i = 0; i < 1000; ++i) {
        objects.push_back(std::make_unique<TraceObject>(i, i, i + 1, i + 1));
        objects.push_back(std::make_unique<TextObject>(i, i, std::string(i % 300, 'x'), 50));
    }
    objects.erase(objects.begin(), objects.begin() + 1000);
    for (int i = 0; i < 1000; ++i) objects.push_back(std::make_unique<TraceObject>(-i, -i, 0, 0));
    EXPECT_EQ(objects.size(), 2000u);
    std::int16_t x = 0, y = 0;
    objects.back()->LowerLeft(x, y);
    EXPECT_EQ(x, -999);
}

}  // namespace
