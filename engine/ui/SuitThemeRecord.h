// A record of "SuitTheme1.dat" as stored there, packed: a suit theme. Its
// first byte is the theme's flag, its Big5 name starts at byte 10; the rest
// is the GUI package's.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct SuitThemeRecord
{
    enum
    {
        NAME_OFFSET = 10,
    };
    BYTE ID; // the flag
    BYTE Data[234];

    // The theme's name, Big5, ending at its terminator or the record's end.
    const char* Name() const { return reinterpret_cast<const char*>(Data + NAME_OFFSET - 1); }
    static constexpr INT NameBytes() { return sizeof(Data) - (NAME_OFFSET - 1); }
};
#pragma pack(pop)

static_assert(sizeof(SuitThemeRecord) == 235);
