// A read-only map pack: a table of named entries over one data area. Each
// entry is a scene's data; its extent runs to the next entry's data (or the
// end of the file), and reads never cross it.
#pragma once

#include "Core.h"

#include <array>
#include <cstdio>
#include <vector>

#include "EngineTypes.h"

#pragma pack(push, 1)
// One entry of the pack's table; only the offset is read.
struct FMergeFileEntry
{
    DWORD Offset;
    DWORD Unused0;
    DWORD Unused1;
    BYTE Unused2;
};
#pragma pack(pop)
static_assert(sizeof(FMergeFileEntry) == 13);

class ENGINE_API CI_MergeFile
{
public:
    enum
    {
        NAME_SLOT = 20
    };

    // Opens the pack; a file that is missing or whose table does not fit the
    // file stays an empty pack.
    explicit CI_MergeFile(const ANSICHAR* Path);
    ~CI_MergeFile();
    CI_MergeFile(const CI_MergeFile&) = delete;
    CI_MergeFile& operator=(const CI_MergeFile&) = delete;

    // The first entry named exactly Name, or -1.
    int FindEntry(const TCHAR* Name) const;
    // Positions the file at Offset into the entry's data; an offset outside
    // the entry leaves nothing to read.
    void Seek(int Index, int Offset);
    // Reads Length bytes at the current position as one item: 1 when read,
    // 0 (nothing read) past the entry's extent or for an invalid index.
    int Read(int Index, void* Buffer, int Length);
    // Bytes of the entry left after the current position (0 when invalid).
    DWORD Remaining(int Index) const;

    int GetCount() const { return Count; }
    const TCHAR* GetName(int Index) const { return Names[Index].data(); }

private:
    // Where an entry's data lies in the file: Begin <= End <= the file size.
    struct FExtent
    {
        DWORD Begin;
        DWORD End;
    };

    bool Open(FILE* File);
    void ReadNames(const std::string& NameBlock);
    void MeasureExtents();
    void IndexNames();
    bool ValidIndex(int Index) const { return Index >= 0 && Index < Count; }
    // Whether the current position lies in the entry's extent (its end too).
    bool Within(int Index) const
    {
        return ValidIndex(Index) && Position >= Extents[Index].Begin && Position <= Extents[Index].End;
    }

    std::vector<FMergeFileEntry> Entries;
    std::vector<FExtent> Extents;
    std::vector<std::array<TCHAR, NAME_SLOT>> Names;
    // The entries in the order of their names, equal names by entry index,
    // so that a lookup finds the first entry of a name by binary search.
    std::vector<int> NameOrder;
    int Count = 0;
    DWORD DataStart = 0;
    DWORD FileSize = 0;
    DWORD Position = 0;
    FILE* File = nullptr;
};
