#include "model/ObjectPool.h"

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
constexpr std::size_t kBlockSize = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* freeLists[kSizeClasses];
    char* unused;      // the part of the newest large block not handed out yet
    char* unusedEnd;
};

thread_local Pool pool{};

std::size_t SizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

void* Carve(std::size_t rounded) noexcept {
    if (static_cast<std::size_t>(pool.unusedEnd - pool.unused) < rounded) {
        // What is left of the old block is too small for this size; it stays unused.
        char* block = static_cast<char*>(::operator new(kBlockSize, std::align_val_t{kStep}, std::nothrow));
        if (!block) return nullptr;
        pool.unused = block;
        pool.unusedEnd = block + kBlockSize;
    }
    void* carved = pool.unused;
    pool.unused += rounded;
    return carved;
}

}  // namespace

void* Allocate(std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (!kPooled || sizeClass >= kSizeClasses) return ::operator new(size, std::nothrow);
    if (FreeBlock* block = pool.freeLists[sizeClass]) {
        pool.freeLists[sizeClass] = block->next;
        return block;
    }
    return Carve(sizeClass * kStep);
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = SizeClass(size);
    if (!kPooled || sizeClass >= kSizeClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freeLists[sizeClass];
    pool.freeLists[sizeClass] = freed;
}

}  // namespace object_pool
