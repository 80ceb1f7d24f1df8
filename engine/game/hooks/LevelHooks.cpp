// The game's parts of the level: the player starts move to the cell where
// the server placed the own role, the offline entry makes its own player
// locally, and the pause rule is the viewport's alone (never while a map
// travel runs).
#include "Engine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/login/LoginConnection.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleLookData.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
CI_ZKGameMapDataManager* MapData()
{
    return GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
}

UViewport* FirstViewport()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    return Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
}

template <class F> void ForEachPlayerStart(ULevel* Level, F&& Visit)
{
    if (!Level)
        return;
    for (AActor* Actor : Level->Actors)
        if (APlayerStart* Start = Cast<APlayerStart>(Actor))
            if (!Visit(Start))
                return;
}

// The saved cell, or the cell of the first player start inside the map's
// bounds when none was saved (then saved too).
void ChooseOfflineCell(FZkGameMgr& Mgr, ULevel* Level)
{
    CI_ZKGameMapDataManager* Map = MapData();
    if (Mgr.m_TargetX != 0 || !Map)
        return;
    FVector Min, Max;
    Map->GetStartEnd(Min, Max);
    ForEachPlayerStart(Level,
                       [&](APlayerStart* Start)
                       {
                           const FVector& L = Start->Location;
                           if (L.X < Min.X || L.X > Max.X || L.Y < Min.Y || L.Y > Max.Y)
                               return true;
                           Mgr.m_TargetX = static_cast<WORD>(static_cast<INT>(L.X - Min.X));
                           Mgr.m_TargetY = static_cast<WORD>(static_cast<INT>(L.Y - Min.Y));
                           return false;
                       });
}

// The own player of the offline entry, made here instead of by the server.
void MakeOfflinePlayer(FZkGameMgr& Mgr, ULevel* Level)
{
    ChooseOfflineCell(Mgr, Level);
    if (!Mgr.m_FZkRoleMgr)
        return;
    // A zeroed look record at the chosen cell.
    _ZK_RoleLookData Look{};
    Look.X = Mgr.m_TargetX;
    Look.Y = Mgr.m_TargetY;
    Mgr.m_FZkRoleMgr->InsertPlayer(&Look);
    FZkPlayer* Player = Mgr.m_FZkRoleMgr->GetPlayerbyID(0);
    if (!Player)
        return;
    UViewport* Viewport = FirstViewport();
    APlayerController* PC = Viewport ? Viewport->Actor : nullptr;
    if (PC)
    {
        if (PC->Pawn && PC->Pawn != Player->Pawn && PC->Pawn->XLevel)
            PC->Pawn->XLevel->DestroyActor(PC->Pawn);
        PC->Pawn = nullptr;
        if (Player->Pawn)
            PC->Possess(Player->Pawn);
    }
    Mgr.SetMyPlayer(Player);
    Mgr.SetMyPawn(Player->Pawn);
    INT MountID = 0;
    if (GConfig->GetInt(TEXT("CosoleMode"), TEXT("PawnMountID"), MountID, TEXT("User.ini")))
        Player->Mount(static_cast<WORD>(MountID));
}
} // namespace

void ULevel::GameBeforeLogin(const FURL&)
{
    CI_ZKGameMapDataManager* Map = MapData();
    if (!Map || !GZkGameMgr)
        return;
    const FVector Spot = Map->GetZKWorldPos(GZkGameMgr->m_TargetX, GZkGameMgr->m_TargetY, nullptr, 0);
    ForEachPlayerStart(GGameEngine->GLevel,
                       [&](APlayerStart* Start)
                       {
                           Start->SetLocation(Spot);
                           return true;
                       });
}

void ULevel::GameAfterPostLogin(APlayerController*)
{
    if (GZkGameMgr && appToAnsi(*ZkOfflineEntryID()) == GZK_GlobalData.AccountID)
        MakeOfflinePlayer(*GZkGameMgr, this);
}

UBOOL ULevel::IsPaused()
{
    if (GZkGameMgr && GZkGameMgr->bTravelling)
        return 0;
    if (GIsEditor)
        return 0;
    UViewport* Viewport = FirstViewport();
    return Viewport && Viewport->bPaused;
}
