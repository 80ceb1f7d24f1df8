// A record of "Closet_Trans.dat" as stored there, packed; TransformRideTable of FJqClosetMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TransformDataSet
{
    BYTE ID;
    BYTE Data[95];
};
#pragma pack(pop)

static_assert(sizeof(TransformDataSet) == 96);
