// The replaced global allocation operators and the largest request.
#include "LargestAllocation.h"

#include <cstdlib>
#include <new>

namespace
{
bool bWatching = false;
std::size_t Limit = 0;
std::size_t Largest = 0;

void* Allocate(std::size_t Size)
{
    if (bWatching)
    {
        Largest = Size > Largest ? Size : Largest;
        if (Size > Limit)
            return nullptr;
    }
    return std::malloc(Size ? Size : 1);
}
} // namespace

namespace LargestAllocation
{
void Watch(std::size_t InLimit)
{
    Limit = InLimit;
    Largest = 0;
    bWatching = true;
}
std::size_t Stop()
{
    bWatching = false;
    return Largest;
}
} // namespace LargestAllocation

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
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    return Allocate(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    return Allocate(Size);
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
