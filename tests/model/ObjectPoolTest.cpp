// The object pool: blocks of every size stay apart while they live, freed blocks are used
// again, an emptied pool hands out memory in order again, memory freed in another thread
// is never handed out twice, and objects of every class go through it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/ObjectPool.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

// Whether this build has AddressSanitizer (GCC names it one way, clang the other).
#if defined(__SANITIZE_ADDRESS__)
#define VELDRIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDRIN_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef VELDRIN_ADDRESS_SANITIZER
#define VELDRIN_ADDRESS_SANITIZER 0
#endif
#if VELDRIN_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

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

// Runs `work` in a thread of its own, whose pool starts empty.
void InFreshThread(const std::function<void()>& work) { std::thread(work).join(); }

#if !VELDRIN_ADDRESS_SANITIZER
// Once every object is given back, whatever order they went back in, the next objects are
// carved in order again: each lies right after the one before, from where the first did.
TEST(ObjectPool, AnEmptiedPoolHandsOutMemoryInOrderAgain)
{
    InFreshThread([] {
        constexpr std::size_t kSize = 48;
        constexpr int kObjects = 5000;  // several of the pool's large blocks
        std::vector<char*> first;
        for (int i = 0; i < kObjects; ++i) first.push_back(static_cast<char*>(object_pool::Allocate(kSize)));
        // Given back in a scrambled order, as a board edited for a while is freed.
        for (int i = 0; i < kObjects; ++i) object_pool::Release(first[(i * 7919) % kObjects], kSize);
        std::vector<char*> again;
        for (int i = 0; i < 100; ++i) again.push_back(static_cast<char*>(object_pool::Allocate(kSize)));
        EXPECT_EQ(again.front(), first.front());
        for (std::size_t i = 1; i < again.size(); ++i) ASSERT_EQ(again[i], again[i - 1] + kSize) << "object " << i;
        for (char* object : again) object_pool::Release(object, kSize);
    });
}
#endif

// An object made in one thread and freed in another: the second thread's own live objects
// stay its own, and nothing it hands out afterwards overlaps them.
TEST(ObjectPool, MemoryFreedInAnotherThreadIsNeverHandedOutTwice)
{
    constexpr std::size_t kSize = 32;
    void* madeElsewhere = nullptr;
    InFreshThread([&] { madeElsewhere = object_pool::Allocate(kSize); });
    InFreshThread([&] {
        auto* own = static_cast<unsigned char*>(object_pool::Allocate(kSize));
        std::memset(own, 0xA5, kSize);
        object_pool::Release(madeElsewhere, kSize);
        std::vector<void*> later;
        for (int i = 0; i < 100; ++i) {
            later.push_back(object_pool::Allocate(kSize));
            std::memset(later.back(), 0x5A, kSize);
        }
        EXPECT_TRUE(StillMarked({own, kSize, 0xA5})) << "an object still in use was handed out again";
        for (void* object : later) object_pool::Release(object, kSize);
        object_pool::Release(own, kSize);
    });
}

// A board object of each class, with its size.
struct Made {
    const char* name;
    std::function<std::unique_ptr<BoardObject>()> make;
    std::size_t size;
};

template <class T, class... Arguments>
Made Making(const char* name, Arguments... arguments)
{
    return {name, [=] { return std::unique_ptr<BoardObject>(std::make_unique<T>(arguments...)); }, sizeof(T)};
}

// Every class's objects go through the pool: the memory of a deleted object is the next
// block the pool hands out for that size. Builds with AddressSanitizer bypass the pool, so
// there the memory of a deleted object must be poisoned, and a use after free is caught.
TEST(ObjectPool, BoardObjectsOfEveryClassGoBackToThePoolWhenDeleted)
{
    const Made classes[] = {
        Making<VectorObject>("vector", 0, 0, 10, 10),
        Making<TraceObject>("trace", 0, 0, 10, 10),
        Making<PinObject>("pin", 0, 0, 60, 60, 30),
        Making<ConicObject>("conic", 0, 0, 100),
        Making<ComplexObject>("complex", 0, 0),
        Making<TextObject>("text", 0, 0, std::string(300, 'x'), 50),
    };
    // A live object keeps the pool from starting afresh when the one deleted is given back.
    const auto keptAlive = std::make_unique<VectorObject>(0, 0, 1, 1);
    for (const Made& made : classes) {
        std::unique_ptr<BoardObject> object = made.make();
        void* const memory = object.get();
        object.reset();
#if VELDRIN_ADDRESS_SANITIZER
        EXPECT_TRUE(__asan_address_is_poisoned(memory)) << made.name;
#else
        void* const next = object_pool::Allocate(made.size);
        EXPECT_EQ(next, memory) << made.name;
        object_pool::Release(next, made.size);
#endif
    }
}

}  // namespace
