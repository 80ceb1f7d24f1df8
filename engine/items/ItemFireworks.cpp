// The firework queue: a series of shots of one firework item at one target,
// the first at once and one more each whole second.
#include "items/FZkItemMgr.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

#include <algorithm>

void FZkItemMgr::XQ_SetFWNum(BYTE Shots)
{
    FWShots = std::min<BYTE>(Shots, FIREWORK_SHOTS_MAX);
}

void FZkItemMgr::XQ_SetFWTarget(BYTE Kind, WORD ItemID, DWORD TargetID)
{
    // A value of 0 keeps what is stored.
    if (Kind)
        FWKind = Kind;
    if (ItemID)
        FWItemID = ItemID;
    if (TargetID)
        FWTargetID = TargetID;
}

void FZkItemMgr::TickFirework(FLOAT DeltaSeconds)
{
    if (!FWShots)
        return;
    const INT Whole = static_cast<INT>(FWTimer);
    FWTimer += DeltaSeconds;
    if (Whole != 0 && static_cast<INT>(FWTimer) == Whole)
        return; // less than a whole second since the last shot
    if (Whole == 0)
        FWTimer += 1.f; // the first shot of a series goes at once
    UZKNet* Net = ZkGame::Net();
    if (FWKind && FWItemID && FWTargetID && Net)
        Net->Send_Firework(FWKind, FWItemID, FWTargetID);
    if (--FWShots == 0)
    {
        FWTimer = 0.f;
        FWKind = 0;
        FWItemID = 0;
        FWTargetID = 0;
    }
}
