// The replaced global allocation operators of the benchmark program; they
// count while asked and otherwise only pass to malloc and free.
#include "AllocationCount.h"
#include "ReplacedAllocationOperators.h"

#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<bool> bCounting{false};
std::atomic<long> Count{0};
} // namespace

void* ReplacedAllocation::Allocate(std::size_t Size)
{
    if (bCounting.load(std::memory_order_relaxed))
        Count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(Size ? Size : 1);
}
void* ReplacedAllocation::AllocateNothrow(std::size_t Size)
{
    return Allocate(Size);
}
void ReplacedAllocation::Free(void* P)
{
    std::free(P);
}

namespace AllocationCount
{
void Start()
{
    Count = 0;
    bCounting = true;
}
long Stop()
{
    bCounting = false;
    return Count;
}
} // namespace AllocationCount
