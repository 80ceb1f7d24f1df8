// The stronghold contest's data: who holds each of the 48 strongholds, the
// board of the ten best alliance scores, the own alliance's score, and
// whether the player takes part in the running contest.
#include "society/ContestTables.h"
#include "society/FXqSocietyMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "society/KingAllyCodes.h"

#include <cstring>

using namespace ContestTables;

namespace
{
// Valid ranks run from 0 to 9; both the setter and the getter of the board check against this.
const INT BoardRows = 10;

// A stronghold's event device ID by its index.
DWORD EventIDOf(INT Index)
{
    // The device IDs lie in two separate runs: index KingAllyFirstRun gets KingAllyEventBase2
    // itself, and later indices count up from there.
    return Index < KingAllyFirstRun ? KingAllyEventBase + DWORD(Index)
                                    : KingAllyEventBase2 + DWORD(Index - KingAllyFirstRun);
}

// The stronghold index of a device ID in one of the two columns, or -1.
INT IndexOfDevice(DWORD DeviceID, DWORD Base, DWORD Base2)
{
    if (DeviceID >= Base && DeviceID < Base + KingAllyFirstRun)
        return INT(DeviceID - Base);
    // The second run holds the remaining KingAllyMarks - KingAllyFirstRun devices; its end is
    // exclusive, so an ID just past it gives -1.
    if (DeviceID >= Base2 && DeviceID < Base2 + DWORD(KingAllyMarks - KingAllyFirstRun))
        return KingAllyFirstRun + INT(DeviceID - Base2);
    return -1;
}
} // namespace

// Strongholds count from 1 within a scene, while the index counts from 0 over all scenes:
// stronghold 1 of the scene with order 2 is 2 * MarksPerScene. A scene without an order gives -1,
// which callers must test before indexing.
INT FXqSocietyMgr::GetKingAllyFlagIdx(WORD Scene, INT Stronghold)
{
    if (Scene == 0 || Stronghold < 1 || Stronghold > MarksPerScene)
        return -1;
    const INT Order = KingSceneOrder(Scene);
    return Order < 0 ? -1 : MarksPerScene * Order + Stronghold - 1;
}

bool FXqSocietyMgr::SetKingAllyID(WORD Scene, INT Stronghold, WORD AllyID)
{
    const INT Index = GetKingAllyFlagIdx(Scene, Stronghold);
    if (Index < 0)
        return false;
    KingAllyID[Index] = AllyID;
    return true;
}

// 0 means either that no alliance holds the stronghold or that the place does not exist.
WORD FXqSocietyMgr::GetKingAllyID(WORD Scene, INT Stronghold)
{
    const INT Index = GetKingAllyFlagIdx(Scene, Stronghold);
    return Index < 0 ? 0 : KingAllyID[Index];
}

// Reverses GetKingAllyEventID, so both must keep the same split at KingAllyFirstRun.
WORD FXqSocietyMgr::GetKingAllyID(DWORD EventID)
{
    const INT Index = IndexOfDevice(EventID, KingAllyEventBase, KingAllyEventBase2);
    return Index < 0 ? 0 : KingAllyID[Index];
}

// The stones have bases of their own but share the index order of the event devices.
WORD FXqSocietyMgr::GetKingAllyIDByStone(DWORD StoneID)
{
    const INT Index = IndexOfDevice(StoneID, KingAllyStoneBase, KingAllyStoneBase2);
    return Index < 0 ? 0 : KingAllyID[Index];
}

DWORD FXqSocietyMgr::GetKingAllyEventID(WORD Scene, BYTE Stronghold)
{
    const INT Index = GetKingAllyFlagIdx(Scene, Stronghold);
    return Index < 0 ? 0 : EventIDOf(Index);
}

// Groups number from 1, so scene 12, in the second pair, gives 2; 0 marks a scene outside the
// table.
BYTE FXqSocietyMgr::GetKingAllySelectServer(WORD Scene)
{
    // The twelve scenes pair up into six select-server groups.
    static const WORD Groups[6][2] = {{4, 11}, {6, 12}, {8, 14}, {10, 16}, {7, 17}, {9, 19}};
    for (BYTE Group = 0; Group < 6; Group++)
        if (Groups[Group][0] == Scene || Groups[Group][1] == Scene)
            return BYTE(Group + 1);
    return 0;
}

// Clears the holders only; the score board has its own clearing.
void FXqSocietyMgr::ClearKingAllyData()
{
    std::memset(KingAllyID, 0, sizeof(KingAllyID));
}

void FXqSocietyMgr::SetKingAllyScore(INT Rank, WORD AllyID, WORD Score)
{
    if (Rank < 0 || Rank >= BoardRows)
        return;
    KingAllyScore& Row = KingAllyScores[Rank];
    // Alliance 0 empties the whole row, its old name included.
    if (AllyID == 0)
    {
        Row = KingAllyScore{};
        return;
    }
    Row.AllyID = AllyID;
    Row.Score = Score;
    // An alliance not known yet keeps the row's former name.
    const TCHAR* Name = GetAllyName(AllyID);
    if (Name && *Name)
    {
        // Row.Name has 15 characters, so Room is 14. The second loop runs through index 14: a name
        // of 5 letters gets zeros from 5 to 14, leaving no rest of a longer former name.
        const INT Room = INT(sizeof(Row.Name) / sizeof(TCHAR)) - 1;
        INT i = 0;
        for (; i < Room && Name[i]; i++)
            Row.Name[i] = Name[i];
        for (; i <= Room; i++)
            Row.Name[i] = 0;
    }
}

KingAllyScore* FXqSocietyMgr::GetKingAllyScore(INT Rank)
{
    return Rank < 0 || Rank >= BoardRows ? nullptr : &KingAllyScores[Rank];
}

void FXqSocietyMgr::ClearKingAllyScore()
{
    std::memset(static_cast<void*>(KingAllyScores), 0, sizeof(KingAllyScores));
}

// MarkOnly asks just for the alliance's flag and the player's status; any other mode also needs
// the GUI, a contest scene, the matching select server and bInKingAlly.
bool FXqSocietyMgr::CheckInKingAllyActivity(INT Mode)
{
    FZkPlayer* Me = ZkGame::MyPlayer();
    if (!Me || RoleAlly.AllyID == 0)
        return false;
    const bool bMarked =
        GetAllyStaticFlag(KingAllyCode::StaticFlag) && Me->IsInStatusKind(KingAllyCode::StatusKind);
    if (Mode == KingAllyCode::MarkOnly)
        return bMarked;
    if (!ZkUi::Present() || !bMarked)
        return false;
    const WORD Scene = ZkGame::SceneNo();
    if (KingSceneOrder(Scene) < 0)
        return false;
    // Only the last two digits count: scene 8 is in group 3, so select server 203 matches.
    if (GetKingAllySelectServer(Scene) != ZkUi::SelectServerNo() % 100)
        return false;
    return bInKingAlly != 0;
}
