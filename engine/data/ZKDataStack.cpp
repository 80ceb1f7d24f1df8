/*
 * Keeps a last-in, first-out stack of byte items in a fixed buffer. Item bytes lie end to end in
 * Data, while Types holds an entry for each with its type and length. The Push overloads go
 * through Add, and both Pop and PopOut through RemoveTop, so Size and CurTopPos move together.
 * CurTopPos is -1 when empty.
 */
#include "data/ZKDataStack.h"

#include "data/PacketFields.h"

#include <cstring>

ZKDataStack::ZKDataStack()
{
    Clear();
}

ZKDataStack::~ZKDataStack()
{
    Clear();
}

void ZKDataStack::Destroy()
{
    Clear();
}

void ZKDataStack::Clear()
{
    std::memset(Data, 0, sizeof(Data));
    std::memset(Types, 0, sizeof(Types));
    Size = 0;
    CurTopPos = -1;
}

void ZKDataStack::Push(unsigned char v)
{
    Add(TYPE_Byte, 1, reinterpret_cast<const char*>(&v));
}

void ZKDataStack::Push(unsigned short v)
{
    Add(TYPE_Word, 2, WordToStr(v));
}

void ZKDataStack::Push(DWORD v)
{
    Add(TYPE_DWord, 4, DWordToStr(v));
}

void ZKDataStack::Push(const char* s)
{
    Add(TYPE_Text, static_cast<unsigned short>(std::strlen(s)), s);
}

int ZKDataStack::Pop(void* Dest)
{
    const int Len = RemoveTop();
    if (Len < 0)
        return 0;
    // RemoveTop has already lowered Size, so Data + Size is the start of the removed item.
    std::memcpy(Dest, Data + Size, Len);
    return 1;
}

void* ZKDataStack::PopOut(int& Len)
{
    const int Removed = RemoveTop();
    if (Removed < 0)
        return nullptr;
    Len = Removed;
    // The pointer leads into Data itself, so a later push overwrites the bytes.
    return Data + Size;
}

int ZKDataStack::Add(unsigned char Type, unsigned short Len, const char* Src)
{
    // An item exactly as long as the free space is refused too, so at most
    // 4,095 bytes are ever in use.
    if (Len >= DataSize - Size)
        return 0;
    if (!CheckTypeSpace())
        return 0;
    CurTopPos++;
    std::memcpy(Data + Size, Src, Len);
    BYTE* Entry = Types + CurTopPos * EntrySize;
    const char* LenBytes = WordToStr(Len);
    Entry[0] = Type;
    Entry[1] = static_cast<BYTE>(LenBytes[0]);
    Entry[2] = static_cast<BYTE>(LenBytes[1]);
    Size = static_cast<WORD>(Size + Len);
    return 1;
}

int ZKDataStack::CheckTypeSpace() const
{
    return CurTopPos + 1 < MaxEntries ? 1 : 0;
}

int ZKDataStack::RemoveTop()
{
    if (CurTopPos < 0 || Size == 0)
        return -1;
    const BYTE* Entry = Types + CurTopPos * EntrySize;
    // The low byte comes first: 44 and 1 give 44 + 256 = 300.
    const WORD Len = static_cast<WORD>(Entry[1] | (Entry[2] << 8));
    Size = static_cast<WORD>(Size - Len);
    CurTopPos--;
    return Len;
}
