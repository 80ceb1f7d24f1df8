// The alliance challenge's flags: who holds each of the sixteen flags of the
// four challenge scenes. Flags are counted 1 to 4 within the current scene;
// outside the challenge scenes the first scene's row is meant.
#include "game/manager/ZkGame.h"
#include "society/ContestTables.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

using namespace ContestTables;

namespace
{
WORD CurrentScene()
{
    return ZkGame::Root() ? ZkGame::SceneNo() : 0;
}

// The flag index of a flag of the current scene; may fall outside 0 to 15.
INT FlagIndex(INT Flag)
{
    INT Order = 0;
    for (INT c = 0; c < 4; c++)
        if (ChallengeScenes[c] == CurrentScene())
            Order = c;
    return MarksPerScene * Order + Flag - 1;
}

bool IsFlagIndex(INT Index)
{
    return Index >= 0 && Index < ChallengeMarks;
}

// The flag index of a device ID in one column, or -1.
INT IndexOfDevice(DWORD DeviceID, const DWORD (&Column)[ChallengeMarks])
{
    if (DeviceID == 0)
        return -1;
    for (INT Index = 0; Index < ChallengeMarks; Index++)
        if (Column[Index] == DeviceID)
            return Index;
    return -1;
}
} // namespace

bool FXqSocietyMgr::SetAllyChallengeAllyID(INT Flag, WORD AllyID)
{
    const INT Index = FlagIndex(Flag);
    if (!IsFlagIndex(Index))
        return false;
    AllyChallengeAllyID[Index] = AllyID;
    return true;
}

WORD FXqSocietyMgr::GetAllyChallengeID(INT Flag)
{
    const INT Index = FlagIndex(Flag);
    return IsFlagIndex(Index) ? AllyChallengeAllyID[Index] : 0;
}

WORD FXqSocietyMgr::GetAllyChallengeID(DWORD EventID)
{
    const INT Index = IndexOfDevice(EventID, ChallengeEventIDs);
    return Index < 0 ? 0 : AllyChallengeAllyID[Index];
}

WORD FXqSocietyMgr::GetAllyChallengeAllyIDByStone(DWORD StoneID)
{
    const INT Index = IndexOfDevice(StoneID, ChallengeStoneIDs);
    return Index < 0 ? 0 : AllyChallengeAllyID[Index];
}

DWORD FXqSocietyMgr::GetAllyChallengeEventID(BYTE Flag)
{
    const INT Index = FlagIndex(Flag);
    return IsFlagIndex(Index) ? ChallengeEventIDs[Index] : 0;
}

bool FXqSocietyMgr::CheckInAllyChallengeScene()
{
    const WORD Scene = CurrentScene();
    for (WORD ChallengeScene : ChallengeScenes)
        if (Scene == ChallengeScene)
            return true;
    return false;
}

void FXqSocietyMgr::ClearAllyChallengeID()
{
    std::memset(AllyChallengeAllyID, 0, sizeof(AllyChallengeAllyID));
}
