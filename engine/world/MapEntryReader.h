// Reads the fields of one pack entry in order. A field that would run past
// the entry fails the reader, and every later read fails too, so a loader
// checks once at the end of a block and nothing past the entry is read.
#pragma once

#include "world/CI_MergeFile.h"

class FMapEntryReader
{
public:
    FMapEntryReader(CI_MergeFile* InPack, int InEntry) : Pack(InPack), Entry(InEntry) {}

    bool Bytes(void* Buffer, DWORD Length)
    {
        bOk = bOk && Pack->Read(Entry, Buffer, static_cast<int>(Length)) == 1;
        return bOk;
    }
    template <typename T> bool Get(T& Value) { return Bytes(&Value, sizeof(T)); }
    // Whether Count items of Size bytes still fit the entry; fails the reader
    // otherwise, before anything is allocated for them.
    bool Fits(unsigned long long Count, DWORD Size)
    {
        bOk = bOk && (Size == 0 || Count <= Pack->Remaining(Entry) / Size);
        return bOk;
    }
    bool Ok() const { return bOk; }

private:
    CI_MergeFile* Pack;
    int Entry;
    bool bOk = true;
};
