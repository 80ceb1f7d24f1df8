// The replaced global allocation operators of the benchmark program; they
// count while asked and otherwise only pass to malloc and free.
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> bCounting{false};
std::atomic<long> Count{0};

void* Allocate(std::size_t Size)
{
    if (bCounting.load(std::memory_order_relaxed))
        Count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(Size ? Size : 1);
}
} // namespace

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

void* operator new(std::size_t Size)
{
    if (void* P = Allocate(Size))
        return P;
    throw std::bad_alloc();
}
void* operator new[](std::size_t Size)
{
    return operator new(Size);
}
void operator delete(void* P) noexcept
{
    std::free(P);
}
void operator delete[](void* P) noexcept
{
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept
{
    std::free(P);
}
void operator delete[](void* P, std::size_t) noexcept
{
    std::free(P);
}
