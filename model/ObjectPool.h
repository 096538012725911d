// Memory for board objects. A board of many thousand objects is read, copied or cleared
// at once, and a general-purpose allocation for each object costs more than reading its
// record. Objects therefore come from free lists, one for each size in steps of 16 bytes,
// carved from large blocks; a freed object's memory goes back to its list for the next
// object of that size (it is not returned to the system). Once every object is given
// back, carving starts again from the first block, so a board read after the last one is
// freed lies in memory in the order it is read, and walks over it meet memory in order.
//
// The lists and blocks are per thread. An object freed in another thread than the one
// that made it is safe, but its memory is not used again. In builds with AddressSanitizer
// every object is a separate allocation, so that the sanitizer still sees each use after
// free.
#pragma once

#include <cstddef>

namespace object_pool {

// Memory for an object of `size` bytes; none when there is no memory left.
void* Allocate(std::size_t size) noexcept;
// Gives back what Allocate gave for the same size.
void Release(void* block, std::size_t size) noexcept;

// The memory this thread's pool has begun to carve objects from, in bytes: what the pool
// holds of the system's memory beyond the heap (its blocks are mapped apart from it).
std::size_t BytesInBlocks() noexcept;

}  // namespace object_pool
