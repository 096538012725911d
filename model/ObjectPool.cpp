#include "model/ObjectPool.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace object_pool {
namespace {

// Under AddressSanitizer (GCC names it one way, clang the other) every object is an
// allocation of its own, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargestPooled = 256;
constexpr std::size_t kSizeClasses = kLargestPooled / kStep + 1;
// Large blocks are aligned to their size, so the block an object lies in, and the pool
// that owns it, follow from the object's address. They are mapped from the system a
// reserve at a time; a block's pages are only touched once it is carved.
constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kBlocksPerReserve = 16;

struct FreeBlock {
    FreeBlock* next;
};

// The start of every large block.
struct alignas(kStep) BlockHeader {
    std::uint64_t owner;  // the number of the pool that carves it
    BlockHeader* next;  // the block taken after this one, in the order they were taken
};

struct Pool {
    // A number no other thread's pool has, now or before (a new thread's pool may lie where
    // an ended one's did); given with the first block.
    std::uint64_t number;
    FreeBlock* freeLists[kSizeClasses];
    BlockHeader* firstBlock;
    BlockHeader* currentBlock;  // the block being carved
    char* unused;               // the part of the current block not handed out yet
    char* unusedEnd;
    char* reserved;  // the blocks mapped and not yet begun
    char* reservedEnd;
    std::size_t blocksBegun;
    // Objects handed out and not given back yet. When it comes to none, carving starts
    // again at the first block, so that the next board read lies in memory in the order
    // it is read instead of in the order the last board was freed.
    std::size_t live;
};

thread_local Pool pool{};
std::atomic<std::uint64_t> poolsNumbered{0};

std::size_t SizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

BlockHeader* BlockOf(void* object)
{
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<std::uintptr_t>(object) & ~(kBlockSize - 1));
}

void StartCarving(BlockHeader* block)
{
    pool.currentBlock = block;
    pool.unused = reinterpret_cast<char*>(block + 1);
    pool.unusedEnd = reinterpret_cast<char*>(block) + kBlockSize;
}

// Maps a reserve of blocks aligned to the block size: a block more is mapped, and what
// lies before the first aligned block and after the last is given back at once.
bool MapReserve() noexcept
{
    constexpr std::size_t kReserve = kBlocksPerReserve * kBlockSize;
    void* mapped = mmap(nullptr, kReserve + kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kBlockSize - 1) & ~(kBlockSize - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t end = start + kReserve + kBlockSize;
    if (end > aligned + kReserve) munmap(reinterpret_cast<void*>(aligned + kReserve), end - aligned - kReserve);
    pool.reserved = reinterpret_cast<char*>(aligned);
    pool.reservedEnd = pool.reserved + kReserve;
    return true;
}

// The block after the current one: one kept from before, or a new one.
BlockHeader* NextBlock() noexcept
{
    if (pool.currentBlock && pool.currentBlock->next) return pool.currentBlock->next;
    if (pool.reserved == pool.reservedEnd && !MapReserve()) return nullptr;
    void* memory = pool.reserved;
    pool.reserved += kBlockSize;
    ++pool.blocksBegun;
    if (pool.number == 0) pool.number = ++poolsNumbered;
    auto* block = new (memory) BlockHeader{pool.number, nullptr};
    if (pool.currentBlock) {
        pool.currentBlock->next = block;
    } else {
        pool.firstBlock = block;
    }
    return block;
}

void* Carve(std::size_t rounded) noexcept {
    if (static_cast<std::size_t>(pool.unusedEnd - pool.unused) < rounded) {
        // What is left of this block is too small for this size; it stays unused.
        BlockHeader* next = NextBlock();
        if (!next) return nullptr;
        StartCarving(next);
    }
    void* carved = pool.unused;
    pool.unused += rounded;
    return carved;
}

// Nothing is live: every free list is forgotten and carving begins again.
void StartAgain()
{
    for (FreeBlock*& list : pool.freeLists) list = nullptr;
    StartCarving(pool.firstBlock);
}

}  // namespace

void* Allocate(std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (!kPooled || sizeClass >= kSizeClasses) return ::operator new(size, std::nothrow);
    void* block = pool.freeLists[sizeClass];
    if (block) {
        pool.freeLists[sizeClass] = pool.freeLists[sizeClass]->next;
    } else {
        block = Carve(sizeClass * kStep);
        if (!block) return nullptr;
    }
    ++pool.live;
    return block;
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = SizeClass(size);
    if (!kPooled || sizeClass >= kSizeClasses) {
        ::operator delete(block);
        return;
    }
    // Memory another thread's pool carved is not used again here: that pool may start
    // carving its blocks afresh once its own objects are all given back.
    if (BlockOf(block)->owner != pool.number) return;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freeLists[sizeClass];
    pool.freeLists[sizeClass] = freed;
    if (--pool.live == 0) StartAgain();
}

std::size_t BytesInBlocks() noexcept { return pool.blocksBegun * kBlockSize; }

}  // namespace object_pool
