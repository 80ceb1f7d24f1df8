// The replaced global allocation operators and the largest request.
#include "LargestAllocation.h"
#include "ReplacedAllocationOperators.h"

#include <cstdlib>

namespace
{
bool bWatching = false;
std::size_t Limit = 0;
std::size_t Largest = 0;
} // namespace

void* ReplacedAllocation::Allocate(std::size_t Size)
{
    if (bWatching)
    {
        // Recorded before the limit test, so a refused request still counts; one exactly at the
        // limit passes.
        Largest = Size > Largest ? Size : Largest;
        if (Size > Limit)
            return nullptr;
    }
    // malloc(0) may return null, which would read as a failed allocation.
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

namespace LargestAllocation
{
void Watch(std::size_t InLimit)
{
    Limit = InLimit;
    Largest = 0;
    // Set last, so that no request meets the previous limit or maximum.
    bWatching = true;
}
std::size_t Stop()
{
    bWatching = false;
    return Largest;
}
} // namespace LargestAllocation
