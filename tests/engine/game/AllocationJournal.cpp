// The replaced global allocation operators and their journal.
#include "AllocationJournal.h"
#include "ReplacedAllocationOperators.h"

#include <cstdlib>

namespace
{
// Fixed arrays hold the journal because a container that grew here would allocate through the
// operators being recorded. Entries past 262144 go unrecorded, though the allocation or free
// itself still takes place.
constexpr std::size_t Capacity = 1 << 18;
void* News[Capacity];
void* Deletes[Capacity];
std::size_t NumNews = 0;
std::size_t NumDeletes = 0;
bool bRecording = false;
int NothrowToFail = 0;
} // namespace

void* ReplacedAllocation::Allocate(std::size_t Size)
{
    // malloc(0) may return null, which a caller would take for exhausted memory, so an empty
    // request asks for one byte.
    void* P = std::malloc(Size ? Size : 1);
    if (P && bRecording && NumNews < Capacity)
        News[NumNews++] = P;
    return P;
}
void* ReplacedAllocation::AllocateNothrow(std::size_t Size)
{
    // With N = 2 the first call counts down to 1 and allocates, the second reaches 0 and returns
    // null. The counter then rests at 0, so later calls succeed.
    if (NothrowToFail > 0 && --NothrowToFail == 0)
        return nullptr;
    return Allocate(Size);
}
void ReplacedAllocation::Free(void* P)
{
    if (P && bRecording && NumDeletes < Capacity)
        Deletes[NumDeletes++] = P;
    std::free(P);
}

namespace AllocationJournal
{
void Start()
{
    // Only a new Start drops the entries; after Stop they can still be read.
    NumNews = NumDeletes = 0;
    bRecording = true;
}
void Stop()
{
    bRecording = false;
}
std::size_t NewCount()
{
    return NumNews;
}
void* NewAt(std::size_t i)
{
    // There is no range check: i must be below NewCount().
    return News[i];
}
std::size_t DeleteCount()
{
    return NumDeletes;
}
void* DeleteAt(std::size_t i)
{
    return Deletes[i];
}
void FailNothrowAllocation(int N)
{
    NothrowToFail = N;
}
} // namespace AllocationJournal
