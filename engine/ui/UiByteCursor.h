// A whole data file in memory and a cursor over it that never reads past
// its end: the readers of the files whose records vary in length (or whose
// counts are 32-bit) take their fields through it and keep only the records
// that came whole.
#pragma once

#include "Core.h"

#include <cstring>
#include <string>

namespace UiBytes
{
// The bytes of Name under the data folder; false when it cannot be opened.
bool ReadWhole(const char* Name, std::string& Out);

class FCursor
{
public:
    explicit FCursor(const std::string& InBytes) : Bytes(InBytes) {}
    // Whether Count more bytes are there.
    bool Has(size_t Count) const { return Count <= Bytes.size() - Pos; }
    size_t Left() const { return Bytes.size() - Pos; }
    // Count bytes into Dest (false, reading nothing, past the end).
    bool Read(void* Dest, size_t Count)
    {
        if (!Has(Count))
            return false;
        std::memcpy(Dest, Bytes.data() + Pos, Count);
        Pos += Count;
        return true;
    }
    template <class T> bool Get(T& Value) { return Read(&Value, sizeof(T)); }
    bool Skip(size_t Count)
    {
        if (!Has(Count))
            return false;
        Pos += Count;
        return true;
    }

private:
    const std::string& Bytes;
    size_t Pos = 0;
};
} // namespace UiBytes
