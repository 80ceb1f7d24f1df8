// A literal form of the map pack's table reading, for comparison only: each
// entry's extent is found by scanning every other entry for the nearest
// higher offset, and a lookup scans the names from the first entry, as the
// pack reader did before it kept an index. CI_MergeFile must give the same
// entries and extents.
#pragma once

#include "world/CI_MergeFile.h"

#include <array>
#include <string>
#include <vector>

namespace ZkTest
{
class FReferenceMergeFile
{
public:
    // Reads the pack's table and names; a missing or damaged pack is empty.
    explicit FReferenceMergeFile(const std::string& Path);

    int GetCount() const { return static_cast<int>(Begins.size()); }
    int FindEntry(const TCHAR* Name) const;
    // The entry's data in the file: [Begin, End), empty when End <= Begin.
    unsigned long long Begin(int Index) const { return Begins[Index]; }
    unsigned long long End(int Index) const { return Ends[Index]; }

private:
    std::vector<unsigned long long> Begins;
    std::vector<unsigned long long> Ends;
    std::vector<std::array<TCHAR, CI_MergeFile::NAME_SLOT>> Names;
};
} // namespace ZkTest
