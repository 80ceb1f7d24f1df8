// One side of a guild challenge, a guild appointment or an alliance
// challenge, as the server's challenge messages fill it.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
struct ChallengeInfoType
{
    // The side's guild ID, or its alliance ID in the alliance challenge;
    // 0 is no side.
    WORD ID;
    BYTE EntryValue;
    BYTE BattleValue1;
    // In the guild challenge: the side's members still in the battle field.
    BYTE BattleValue2;
    DWORD BetTotal;
    // Guild challenge only.
    BYTE Flag;
    // Alliance challenge only.
    WORD Points;
};
#pragma pack(pop)
static_assert(sizeof(ChallengeInfoType) == 12);
