// The settings record of automatic play, as the outside settings page lays
// it out: condition byte N is byte N of the record.
#pragma once

#include "CoreTypes.h"

struct SimulatorCondition
{
    BYTE Bytes[548];
};
static_assert(sizeof(SimulatorCondition) == 548);
