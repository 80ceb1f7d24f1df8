#include "world/CI_MergeFile.h"

#include <algorithm>
#include <cstring>

CI_MergeFile::CI_MergeFile(const ANSICHAR* Path)
{
    FILE* F = appFopen(Path, "rb");
    if (F && !Open(F))
    {
        fclose(F);
        F = nullptr;
    }
    File = F;
}

CI_MergeFile::~CI_MergeFile()
{
    if (File)
        fclose(File);
    delete[] Entries;
    delete[] EntryEnds;
    delete[] Names;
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
    const unsigned long long TableEnd = 8ull + 13ull * Header[0] + Header[1];
    if (TableEnd > static_cast<unsigned long long>(Size))
        return false;
    const int N = static_cast<int>(Header[0]);
    Entries = new FMergeFileEntry[N ? N : 1];
    EntryEnds = new DWORD[N ? N : 1];
    Names = new TCHAR[N ? N : 1][NAME_SLOT]();
    std::string NameBlock(Header[1], '\0');
    if ((N && fread(Entries, sizeof(FMergeFileEntry), N, F) != static_cast<size_t>(N)) ||
        (Header[1] && fread(NameBlock.data(), Header[1], 1, F) != 1))
        return false;

    // Names beyond the N slots and characters beyond a slot are dropped.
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
        if (Slot < N)
            winToUNICODE(Names[Slot++], Name.c_str(), NAME_SLOT);
        Name.clear();
    }

    DataStart = static_cast<DWORD>(TableEnd);
    FileSize = static_cast<DWORD>(Size);
    for (int i = 0; i < N; i++)
    {
        // An entry ends where the next one's data begins.
        unsigned long long End = FileSize;
        for (int j = 0; j < N; j++)
        {
            const unsigned long long Other = DataStart + static_cast<unsigned long long>(Entries[j].Offset);
            if (Entries[j].Offset > Entries[i].Offset && Other < End)
                End = Other;
        }
        EntryEnds[i] = static_cast<DWORD>(End);
    }
    Count = N;
    return true;
}

int CI_MergeFile::FindEntry(const TCHAR* Name) const
{
    for (int i = 0; i < Count; i++)
        if (appStrcmp(Names[i], Name) == 0)
            return i;
    return -1;
}

void CI_MergeFile::Seek(int Index, int Offset)
{
    if (!ValidIndex(Index))
        return;
    Position = DataStart + Entries[Index].Offset + static_cast<DWORD>(Offset);
    fseek(File, static_cast<long>(Position), SEEK_SET);
}

int CI_MergeFile::Read(int Index, void* Buffer, int Length)
{
    if (!ValidIndex(Index) || Length < 0 ||
        static_cast<unsigned long long>(Position) + Length > EntryEnds[Index])
        return 0;
    if (Length == 0)
        return 1;
    if (fread(Buffer, Length, 1, File) != 1)
        return 0;
    Position += Length;
    return 1;
}

DWORD CI_MergeFile::Remaining(int Index) const
{
    if (!ValidIndex(Index) || Position >= EntryEnds[Index])
        return 0;
    return EntryEnds[Index] - Position;
}
