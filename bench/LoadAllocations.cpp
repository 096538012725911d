// Every allocation of the benchmark program goes through here and is counted, so a load
// can report its allocations per object. The library's own operator delete hands memory
// back with free, which matches. (Kept apart from the benchmarks so that the compiler does
// not see malloc and delete meet.)
#include <cstdlib>
#include <new>

#include "bench/ModelBoards.h"

namespace {

long allocations = 0;

}  // namespace

long AllocationCount()
{
    return allocations;
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
