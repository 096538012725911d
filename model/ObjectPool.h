// Memory for board objects. A board of many thousand objects is read, copied or cleared
// at once, and a general-purpose allocation for each object costs more than reading its
// record. Objects therefore come from free lists, one for each size in steps of 16 bytes,
// refilled from large blocks; a freed object's memory goes back to its list for the next
// object of that size (it is not returned to the system).
//
// The lists are per thread, so objects made and freed in different threads are safe. In
// builds with AddressSanitizer every object is a separate allocation, so that the
// sanitizer still sees each use after free.
#pragma once

#include <cstddef>

namespace object_pool {

// Memory for an object of `size` bytes; none when there is no memory left.
void* Allocate(std::size_t size) noexcept;
// Gives back what Allocate gave for the same size.
void Release(void* block, std::size_t size) noexcept;

}  // namespace object_pool
