// Natives of the GUI controller that serve the GUI stand-in's autopilot: what
// a player's eyes take from the pages and the screen (the server list, the
// roles of the lobby, where the client stands, where a spot of the map shows)
// and the lobby's role choice. Any script GUI could call them by name.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "GameEngine.h"
#include "Pawn.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstring>

namespace
{
using ZkGame::Lobby;

// An 8-bit text field that may fill its whole size.
FString FieldText(const char* Field, size_t Size)
{
    return appBig5ToString(Field, static_cast<INT>(strnlen(Field, Size)));
}
} // namespace

void UBaseGUIController::execGetServerItem(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetServerItem);
    FGUINativeServerItem& P = *static_cast<FGUINativeServerItem*>(Parms);
    FZkRoleLobby* L = Lobby();
    P.ReturnValue = 0;
    if (!L || P.Index < 0 || P.Index >= L->ServerList.Num() || !L->ServerList(P.Index))
        return;
    const _ZK_ServerItem& Item = *L->ServerList(P.Index);
    P.SrvNo = Item.SrvNo;
    P.WorldName = Item.WorldName;
    P.ServerName = Item.ServerName;
    P.ISPGroup = Item.ISPGroup;
    P.Address = FieldText(Item.Address, sizeof(Item.Address));
    P.bOpen = Item.IsOpen() ? 1 : 0;
    P.ReturnValue = 1;
    unguard;
}

void UBaseGUIController::execGetLobbyRole(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetLobbyRole);
    FGUINativeLobbyRole& P = *static_cast<FGUINativeLobbyRole*>(Parms);
    FZkRoleLobby* L = Lobby();
    P.ReturnValue = 0;
    if (!L || P.Slot < 1 || P.Slot > FZkRoleLobby::ROLE_SLOTS)
        return;
    const BYTE* Record = L->ListRoles[P.Slot - 1];
    if (!Record[0])
        return;
    const _ZK_RoleLobbyData& Role = *reinterpret_cast<const _ZK_RoleLobbyData*>(Record);
    P.Name = FieldText(Role.Name, sizeof(Role.Name));
    P.Level = Role.Level;
    P.ReturnValue = 1;
    unguard;
}

void UBaseGUIController::execSelectLobbyRole(UObject*, void* Parms)
{
    guard(UBaseGUIController::execSelectLobbyRole);
    if (FZkRoleLobby* L = Lobby())
        L->SelectLobbyRole(static_cast<FGUINativeSlot*>(Parms)->Slot);
    unguard;
}

void UBaseGUIController::execGetZkGameState(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetZkGameState);
    FGUINativeGameState& P = *static_cast<FGUINativeGameState*>(Parms);
    P = FGUINativeGameState();
    if (!GZkGameMgr)
        return;
    P.Stage = GZkGameMgr->m_eZkGameStage;
    P.SceneNo = ZkGame::SceneNo();
    P.MyPawn = ZkGame::MyPawn();
    P.Selected = GZkGameMgr->LClickActor;
    P.bInMatinee = ZkGame::InMatinee() ? 1 : 0;
    P.GoldLeaf = GZkGameMgr->GetGoldLeafBalance();
    unguard;
}

void UBaseGUIController::execZkMapToScreen(UObject*, void* Parms)
{
    guard(UBaseGUIController::execZkMapToScreen);
    FGUINativeMapToScreen& P = *static_cast<FGUINativeMapToScreen*>(Parms);
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    P.ReturnValue = 0;
    if (!Map || !GZkGameMgr)
        return;
    // The ground itself at the spot (the map's world position stands above
    // it).
    P.World = Map->GetZKWorldPos(P.X, P.Y, nullptr, 0);
    int Height = 0;
    if (Map->GetTerrainHeight(P.World, Height))
        P.World.Z = static_cast<FLOAT>(Height);
    P.Screen = GZkGameMgr->WorldToScreenPos(P.World);
    P.ReturnValue = 1;
    unguard;
}

void UBaseGUIController::execZkWorldToMap(UObject*, void* Parms)
{
    guard(UBaseGUIController::execZkWorldToMap);
    FGUINativeWorldToMap& P = *static_cast<FGUINativeWorldToMap*>(Parms);
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    P.ReturnValue = 0;
    if (!Map)
        return;
    const FVector Spot = Map->GetRelative2DLocation(P.World);
    P.X = appRound(Spot.X);
    P.Y = appRound(Spot.Y);
    P.ReturnValue = 1;
    unguard;
}

// A click on the map window at a map position: the own role walks there,
// and the selection and the target are dropped.
void UBaseGUIController::execMapWindowClick(UObject*, void* Parms)
{
    guard(UBaseGUIController::execMapWindowClick);
    FGUINativeWorldToMap& P = *static_cast<FGUINativeWorldToMap*>(Parms);
    P.ReturnValue = GZkGameMgr && GZkGameMgr->UILeftClickMove(P.X, P.Y, P.World, 0, false, true) ? 1 : 0;
    unguard;
}

void UBaseGUIController::RegisterAutopilotNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetServerItem"), &execGetServerItem},     {TEXT("GetLobbyRole"), &execGetLobbyRole},
        {TEXT("SelectLobbyRole"), &execSelectLobbyRole}, {TEXT("GetZkGameState"), &execGetZkGameState},
        {TEXT("ZkMapToScreen"), &execZkMapToScreen},     {TEXT("ZkWorldToMap"), &execZkWorldToMap},
        {TEXT("GetGamePawn"), &execGetGamePawn},         {TEXT("MapWindowClick"), &execMapWindowClick},
    };
    BindNatives(Natives);
}
