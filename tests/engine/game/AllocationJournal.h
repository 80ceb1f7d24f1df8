// A journal of the program's allocations and frees, kept while recording is
// on (the test program replaces the global operators new and delete, which
// the engine module's allocations then also use). A nothrow allocation can
// be made to fail, as the engine's allocator may when memory runs out.
#pragma once

#include <cstddef>

namespace AllocationJournal
{
void Start();
void Stop();
// The recorded addresses, oldest first.
std::size_t NewCount();
void* NewAt(std::size_t i);
std::size_t DeleteCount();
void* DeleteAt(std::size_t i);
// The Nth nothrow allocation from now (1-based) returns null; 0 fails none.
void FailNothrowAllocation(int N);
} // namespace AllocationJournal
