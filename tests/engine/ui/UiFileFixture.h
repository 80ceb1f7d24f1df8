// Files of the UI data model for its tests, built from the record layouts:
// a word not used, a 16-bit count (the records' number unless given), then
// the packed records, and optionally a cut-off tail.
#pragma once

#include "../ManagerTables.h"

#include <cstring>
#include <string>
#include <vector>

namespace UiFiles
{
template <class R> std::string Bytes(const std::vector<R>& Records, int Count = -1, size_t TailBytes = 0)
{
    std::string Out(4, '\0');
    const WORD N = static_cast<WORD>(Count < 0 ? Records.size() : Count);
    std::memcpy(&Out[2], &N, sizeof(N));
    for (const R& Record : Records)
        Out.append(reinterpret_cast<const char*>(&Record), sizeof(R));
    return Out + std::string(TailBytes, '\x07');
}

template <class R>
void Write(const char* File, const std::vector<R>& Records, int Count = -1, size_t TailBytes = 0)
{
    ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes(Records, Count, TailBytes));
}

// A zeroed record with its first 16-bit field set.
template <class R> R WithID(WORD ID)
{
    R Record{};
    std::memcpy(&Record, &ID, sizeof(ID));
    return Record;
}
} // namespace UiFiles
