// The program's allocations, counted between Start and Stop: the benchmarks
// that must allocate nothing in their measured part read the count.
#pragma once

namespace AllocationCount
{
void Start();
// The allocations since Start.
long Stop();
} // namespace AllocationCount
