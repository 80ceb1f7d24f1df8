// The replaced global allocation operators and their journal.
#include "AllocationJournal.h"

#include <cstdlib>
#include <new>

namespace
{
constexpr std::size_t Capacity = 1 << 18;
void* News[Capacity];
void* Deletes[Capacity];
std::size_t NumNews = 0;
std::size_t NumDeletes = 0;
bool bRecording = false;
int NothrowToFail = 0;

void* Allocate(std::size_t Size)
{
    void* P = std::malloc(Size ? Size : 1);
    if (P && bRecording && NumNews < Capacity)
        News[NumNews++] = P;
    return P;
}

void Free(void* P)
{
    if (P && bRecording && NumDeletes < Capacity)
        Deletes[NumDeletes++] = P;
    std::free(P);
}
} // namespace

namespace AllocationJournal
{
void Start()
{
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
    if (NothrowToFail > 0 && --NothrowToFail == 0)
        return nullptr;
    return Allocate(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept
{
    return operator new(Size, Tag);
}
void operator delete(void* P) noexcept
{
    Free(P);
}
void operator delete[](void* P) noexcept
{
    Free(P);
}
void operator delete(void* P, std::size_t) noexcept
{
    Free(P);
}
void operator delete[](void* P, std::size_t) noexcept
{
    Free(P);
}
