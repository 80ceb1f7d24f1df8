// The record the GUI package fills for a trace teleport and the trace code
// sends from.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// The trace teleport's area, filled by the package before a destination or
// name trace: the destination block (its layout by block kind), then the
// name block of a trace by name.
struct FTraceNameBlock
{
    DWORD Target;
    BYTE PartyFlag;
    BYTE PayKind;
    WORD BagIndex;
    WORD ItemID;
};
static_assert(sizeof(FTraceNameBlock) == 10);
struct FTraceArea
{
    enum
    {
        DESTINATION_BYTES = 15,
    };
    BYTE Destination[DESTINATION_BYTES];
    FTraceNameBlock Name;
};
static_assert(sizeof(FTraceArea) == 25);
#pragma pack(pop)
