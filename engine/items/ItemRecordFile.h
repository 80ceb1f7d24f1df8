// The item manager's own files ("Object.dat", "ItemInfo.dat",
// "ItemSourceType.dat"): a 16-bit value not read, the 16-bit record count,
// then the packed records, read in one block.
#pragma once

#include "Core.h"

#include "data/ExternalTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ZkItemFiles
{
// Opens a file of the data folder for reading, or null.
inline FILE* OpenDataFile(const char* Name)
{
    const std::string Path = std::string(DataFolder) + Name;
    FILE* File = appFopen(Path.c_str(), "rb");
    if (File)
        std::setvbuf(File, nullptr, _IONBF, 0); // the records go straight into their block
    return File;
}

// Opens a file of the data folder for reading, buffered, as the managers do
// that read their records field by field; a missing file is logged and told,
// and null comes back.
inline FILE* OpenOrReport(const char* Name)
{
    const std::string Path = std::string(DataFolder) + Name;
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
    {
        const FString Shown = appBig5ToString(Path.c_str());
        GNull->Logf(TEXT("Can not open %s file!"), *Shown);
        appDebugMessagef(TEXT("Open %s error!"), *Shown);
    }
    return File;
}

// The whole records after the head, at most the count the head gives: a file
// cut short keeps the records it holds, and a count that claims more takes
// no memory the file does not carry. The block is malloc'd (at least one
// record, zeroed), or null when nothing could be allocated.
template <class Record> Record* ReadRecords(FILE* File, WORD& Num)
{
    Num = 0;
    WORD Head[2];
    if (std::fread(Head, sizeof(WORD), 2, File) != 2)
        return static_cast<Record*>(std::calloc(1, sizeof(Record)));
    const long Here = std::ftell(File);
    long Left = 0;
    if (Here >= 0 && std::fseek(File, 0, SEEK_END) == 0)
    {
        Left = (std::ftell(File) - Here) / static_cast<long>(sizeof(Record));
        std::fseek(File, Here, SEEK_SET);
    }
    const size_t Held = static_cast<size_t>(Left < Head[1] ? (Left > 0 ? Left : 0) : Head[1]);
    Record* Records = static_cast<Record*>(std::malloc((Held ? Held : 1) * sizeof(Record)));
    if (!Records)
        return nullptr;
    const size_t Got = Held ? std::fread(Records, sizeof(Record), Held, File) : 0;
    if (Got == 0)
        std::memset(Records, 0, sizeof(Record));
    Num = static_cast<WORD>(Got);
    return Records;
}

// An index of every 16-bit ID: the position of the last record of that ID,
// 0xFFFF for none.
template <class Record> void BuildIndex(WORD* Index, const Record* Records, WORD Num)
{
    std::memset(Index, 0xFF, 0x10000 * sizeof(WORD));
    for (WORD i = 0; i < Num; i++)
        Index[Records[i].ItemID] = i;
}
} // namespace ZkItemFiles
