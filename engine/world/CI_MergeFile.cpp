/*
 * Loads a pack's table and names once at construction, derives from them each entry's byte range
 * and a sorted name index, and then serves lookups and bounded reads from the open file. A caller
 * turns a name into an index with FindEntry, calls Seek on that index and then Read. One Position
 * is shared by all entries, so a Seek to another entry moves the place where reading goes on.
 */
#include "world/CI_MergeFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
// Names compare by code unit, so a lookup is case-sensitive.
std::u16string_view NameView(const TCHAR* Name)
{
    return std::u16string_view(Name);
}
} // namespace

CI_MergeFile::CI_MergeFile(const ANSICHAR* Path)
{
    FILE* F = appFopen(Path, "rb");
    // Count is still 0 after a failed Open, so every index is invalid and the null File is never
    // used.
    if (F && !Open(F))
    {
        fclose(F);
        F = nullptr;
        Entries.clear();
        Names.clear();
    }
    File = F;
}

CI_MergeFile::~CI_MergeFile()
{
    if (File)
        fclose(File);
}

// Reads the table and names; false (nothing kept) when they do not fit the
// file, so a damaged pack is an empty one.
bool CI_MergeFile::Open(FILE* F)
{
    if (fseek(F, 0, SEEK_END) != 0)
        return false;
    const long Size = ftell(F);
    fseek(F, 0, SEEK_SET);
    DWORD Header[2];
    if (Size < 8 || fread(Header, sizeof(Header), 1, F) != 1)
        return false;
    // Summed in 64 bits so that large counts cannot wrap: 2 entries and 10 bytes of names end at 8
    // + 26 + 10 = 44.
    const unsigned long long TableEnd = 8ull + 13ull * Header[0] + Header[1];
    if (TableEnd > static_cast<unsigned long long>(Size))
        return false;
    const int N = static_cast<int>(Header[0]);
    Entries.resize(N);
    std::string NameBlock(Header[1], '\0');
    // fread gives 0 for an item of no bytes, so an empty name block is skipped rather than taken
    // for a failure.
    if ((N && fread(Entries.data(), sizeof(FMergeFileEntry), N, F) != static_cast<size_t>(N)) ||
        (Header[1] && fread(NameBlock.data(), Header[1], 1, F) != 1))
        return false;

    Count = N;
    DataStart = static_cast<DWORD>(TableEnd);
    // Offsets are DWORD: bytes past 4 GB belong to no entry.
    FileSize = static_cast<DWORD>(std::min<unsigned long long>(Size, UINT32_MAX));
    // The order matters: the steps below need Count, DataStart and FileSize, and the index sorts
    // the names just read.
    ReadNames(NameBlock);
    MeasureExtents();
    IndexNames();
    return true;
}

// Names beyond the N slots and characters beyond a slot are dropped; slots
// without a name stay empty.
void CI_MergeFile::ReadNames(const std::string& NameBlock)
{
    Names.assign(Count, std::array<TCHAR, NAME_SLOT>{});
    int Slot = 0;
    std::string Name;
    for (char C : NameBlock)
    {
        if (C != '\n')
        {
            if (Name.size() < NAME_SLOT - 1)
                Name += C;
            continue;
        }
        if (Slot < Count)
            winToUNICODE(Names[Slot++].data(), Name.c_str(), NAME_SLOT);
        Name.clear();
    }
}

// An entry ends where the next higher offset's data begins, or at the end of
// the file: one sort of the offsets, then a binary search for each entry.
void CI_MergeFile::MeasureExtents()
{
    std::vector<DWORD> Offsets(Count);
    for (int i = 0; i < Count; i++)
        Offsets[i] = Entries[i].Offset;
    std::sort(Offsets.begin(), Offsets.end());
    Offsets.erase(std::unique(Offsets.begin(), Offsets.end()), Offsets.end());
    // An offset past the end of the file is cut to it, which gives an empty extent.
    auto FileAt = [this](DWORD Offset)
    { return static_cast<DWORD>(std::min<unsigned long long>(DataStart + 0ull + Offset, FileSize)); };
    Extents.resize(Count);
    for (int i = 0; i < Count; i++)
    {
        // Entries with equal offsets share one extent: with data at 50, a file of 300 bytes and
        // offsets 0, 100, 100, the extents are 50..150, 150..300 and 150..300.
        const auto Next = std::upper_bound(Offsets.begin(), Offsets.end(), Entries[i].Offset);
        Extents[i].End = Next == Offsets.end() ? FileSize : FileAt(*Next);
        Extents[i].Begin = FileAt(Entries[i].Offset);
    }
}

void CI_MergeFile::IndexNames()
{
    NameOrder.resize(Count);
    for (int i = 0; i < Count; i++)
        NameOrder[i] = i;
    std::stable_sort(NameOrder.begin(), NameOrder.end(),
                     [this](int A, int B) { return NameView(Names[A].data()) < NameView(Names[B].data()); });
}

int CI_MergeFile::FindEntry(const TCHAR* Name) const
{
    if (!Name)
        return -1;
    const std::u16string_view Wanted(Name);
    const auto Found = std::lower_bound(NameOrder.begin(), NameOrder.end(), Wanted,
                                        [this](int Index, std::u16string_view Value)
                                        { return NameView(Names[Index].data()) < Value; });
    // The search gives the first name not below Wanted, which may be a different one.
    return Found != NameOrder.end() && NameView(Names[*Found].data()) == Wanted ? *Found : -1;
}

void CI_MergeFile::Seek(int Index, int Offset)
{
    if (!ValidIndex(Index))
        return;
    const FExtent& E = Extents[Index];
    const unsigned long long At = static_cast<unsigned long long>(E.Begin) + Offset;
    // For an extent of 50..150, offset 100 as well as 101 or -1 gives 150, where nothing remains.
    Position = Offset < 0 || At > E.End ? E.End : static_cast<DWORD>(At);
    fseek(File, static_cast<long>(Position), SEEK_SET);
}

int CI_MergeFile::Read(int Index, void* Buffer, int Length)
{
    if (!Within(Index) || Length < 0 ||
        static_cast<unsigned long long>(Position) + Length > Extents[Index].End)
        return 0;
    // An empty read succeeds here, since fread would return 0 for it.
    if (Length == 0)
        return 1;
    if (fread(Buffer, Length, 1, File) != 1)
        return 0;
    // Keeps step with the file, so successive reads need no new Seek.
    Position += Length;
    return 1;
}

DWORD CI_MergeFile::Remaining(int Index) const
{
    if (!Within(Index))
        return 0;
    return Extents[Index].End - Position;
}
