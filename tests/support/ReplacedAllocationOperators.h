// The replaced global allocation operators of a test or benchmark program
// that watches its allocations: every form passes to the three functions
// below, which the program defines. The operators are defined here, so one
// source file of the program includes this, and only one.
#pragma once

#include <cstddef>
#include <new>

namespace ReplacedAllocation
{
// A block of Size bytes, or nullptr when the request is to fail.
void* Allocate(std::size_t Size);
// The same for the forms that do not throw.
void* AllocateNothrow(std::size_t Size);
void Free(void* P);
} // namespace ReplacedAllocation

void* operator new(std::size_t Size)
{
    if (void* P = ReplacedAllocation::Allocate(Size))
        return P;
    throw std::bad_alloc();
}
void* operator new[](std::size_t Size)
{
    return operator new(Size);
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    return ReplacedAllocation::AllocateNothrow(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    return ReplacedAllocation::AllocateNothrow(Size);
}
void operator delete(void* P) noexcept
{
    ReplacedAllocation::Free(P);
}
void operator delete[](void* P) noexcept
{
    ReplacedAllocation::Free(P);
}
void operator delete(void* P, std::size_t) noexcept
{
    ReplacedAllocation::Free(P);
}
void operator delete[](void* P, std::size_t) noexcept
{
    ReplacedAllocation::Free(P);
}
