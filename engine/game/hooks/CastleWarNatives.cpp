// The native of the castle war page: the page's record of a castle war,
// made when the page asks (nothing else in the game makes one) and filled
// from the stronghold contest of the king scene it shows: the scene is the
// castle, its strongholds 1 to 4 are castle slots 0 to 3.
#include "game/hooks/CastleWarPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "game/manager/ZkGame.h"
#include "society/FXqSocietyMgr.h"
#include "society/games/FXqCastleWarMgr.h"

namespace
{
// The contest tells no holder's role and no gate; those stay 0.
constexpr INT Strongholds = 4;

FXqCastleWarMgr RecordOf(FXqSocietyMgr& Society, WORD Scene)
{
    FXqCastleWarMgr War;
    War.SetCastleID(static_cast<BYTE>(Scene));
    for (INT Stronghold = 1; Stronghold <= Strongholds; ++Stronghold)
        War.SetCastleOwner(static_cast<BYTE>(Stronghold - 1), Society.GetKingAllyID(Scene, Stronghold), 0);
    return War;
}

void GetCastleWar(UObject*, void* Parms)
{
    guard(GetCastleWar);
    FGUINativeCastleWar& P = *static_cast<FGUINativeCastleWar*>(Parms);
    const INT Scene = P.Scene;
    P = FGUINativeCastleWar();
    P.Scene = Scene;
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society || !IsByte(Scene))
        return;
    const FXqCastleWarMgr War = RecordOf(*Society, static_cast<WORD>(Scene));
    P.bValid = 1;
    P.CastleID = War.GetCastleID();
    for (INT Slot = 0; Slot < FXqCastleWarMgr::CASTLES; ++Slot)
    {
        P.CastleAllyIDs[Slot] = War.GetCastleOwner_AllyID(static_cast<BYTE>(Slot));
        P.CastleRoleIDs[Slot] = static_cast<INT>(War.GetCastleOnwer_RoleID(static_cast<BYTE>(Slot)));
    }
    for (INT Gate = 0; Gate < FXqCastleWarMgr::GATES; ++Gate)
        P.GateAllyIDs[Gate] = War.GetGateOwner(static_cast<BYTE>(Gate));
    unguard;
}
} // namespace

void ZkRegisterCastleWarNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetCastleWar"), &GetCastleWar},
    };
    ZkBindPageNatives(Natives);
}
