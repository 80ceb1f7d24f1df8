/*
 * Reads a pack's table into names and data extents. The file holds an 8-byte header with the entry
 * count and name block size, then 13-byte entries, the names, and the data that the entries'
 * offsets count from. Begins and Ends are filled only after every read has succeeded, so a failure
 * leaves a count of 0.
 */
#include "ReferenceMergeFile.h"

#include <cstdio>

namespace ZkTest
{
FReferenceMergeFile::FReferenceMergeFile(const std::string& Path)
{
    FILE* F = std::fopen(Path.c_str(), "rb");
    if (!F)
        return;
    std::fseek(F, 0, SEEK_END);
    const long Size = std::ftell(F);
    std::fseek(F, 0, SEEK_SET);
    DWORD Header[2];
    // Two entries and 20 bytes of names give 8 + 26 + 20 = 54. The sum is 64-bit so that a huge
    // count cannot wrap and pass the size check.
    const unsigned long long TableEnd = Size >= 8 && std::fread(Header, sizeof(Header), 1, F) == 1
                                            ? 8ull + 13ull * Header[0] + Header[1]
                                            : ~0ull;
    if (TableEnd > static_cast<unsigned long long>(Size))
    {
        std::fclose(F);
        return;
    }
    const int N = static_cast<int>(Header[0]);
    std::vector<FMergeFileEntry> Entries(N);
    std::string NameBlock(Header[1], '\0');
    // Empty parts are skipped because fread returns 0 for them, which would look like a failed
    // read.
    const bool bRead = (!N || std::fread(Entries.data(), sizeof(FMergeFileEntry), N, F) == size_t(N)) &&
                       (!Header[1] || std::fread(NameBlock.data(), Header[1], 1, F) == 1);
    std::fclose(F);
    if (!bRead)
        return;

    Names.assign(N, {});
    int Slot = 0;
    std::string Name;
    for (char C : NameBlock)
    {
        if (C != '\n')
        {
            // Longer names are cut, leaving room for the terminator.
            if (Name.size() < CI_MergeFile::NAME_SLOT - 1)
                Name += C;
            continue;
        }
        if (Slot < N)
            winToUNICODE(Names[Slot++].data(), Name.c_str(), CI_MergeFile::NAME_SLOT);
        Name.clear();
    }

    // For every entry, every other entry: the nearest data start above its own.
    for (int i = 0; i < N; i++)
    {
        unsigned long long End = static_cast<unsigned long long>(Size);
        for (int j = 0; j < N; j++)
        {
            const unsigned long long Other = TableEnd + Entries[j].Offset;
            // Strictly higher, so entries sharing an offset share an end: offsets 0, 100 and 100
            // end at 100, the file's end and the file's end.
            if (Entries[j].Offset > Entries[i].Offset && Other < End)
                End = Other;
        }
        Begins.push_back(TableEnd + Entries[i].Offset);
        Ends.push_back(End);
    }
}

int FReferenceMergeFile::FindEntry(const TCHAR* Name) const
{
    // The first of several equal names wins.
    for (int i = 0; i < GetCount(); i++)
        if (appStrcmp(Names[i].data(), Name) == 0)
            return i;
    return -1;
}
} // namespace ZkTest
