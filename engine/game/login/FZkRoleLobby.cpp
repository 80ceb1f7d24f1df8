// The lobby's life: construction with its stand places and the server list,
// the per-login reset, the frame and the step before a map travel.
#include "game/login/FZkRoleLobby.h"

#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

namespace
{
// Where the roles stand, by faction.
constexpr FVector LobbyStandPositions[FZkRoleLobby::FACTIONS] = {
    {44802.f, 37209.f, -2736.f}, {-27856.f, 1056.f, 536.f}, {3075.f, 14556.f, 321.f},
    {40513.f, 3320.f, 366.f},    {3039.f, -22367.f, 562.f}, {-24571.f, 84666.f, 313.f},
};
constexpr FRotator LobbyRoleRotation(500, -27376, 0);

// The event start value of a new role by its faction 1..5.
constexpr WORD FactionEventStart[] = {0, 49800, 33000, 200, 49304, 49304};
} // namespace

FZkRoleLobby::FZkRoleLobby()
{
    guard(FZkRoleLobby::FZkRoleLobby);
    for (INT i = 0; i < FACTIONS; i++)
        StandPositions[i] = LobbyStandPositions[i];
    RoleRotation = LobbyRoleRotation;
    Init();
    for (WORD& Port : PingPorts)
        Port = 0xFFFF;
    ReadServerIni();
    // The network package pings the worlds one after another, not all at once.
    for (INT i = 0; i < PingIPNum; i++)
        PingTimes[i] = i * 0.1f;
    unguard;
}

FZkRoleLobby::~FZkRoleLobby()
{
    for (INT i = 0; i < ServerList.Num(); i++)
        delete ServerList(i);
    ServerList.Empty();
    for (INT i = 0; i < LOBBY_SLOTS; i++)
    {
        delete LobbyPlayers[i];
        LobbyPlayers[i] = nullptr;
    }
    DestroyLobbyNewRole();
}

void FZkRoleLobby::Init()
{
    CurServerAddr[0] = 0;
    ShiftIPAddr[0] = 0;
    bCreateRoleOnLoad = 0;
    for (_ZK_RoleLobbyData& Role : SlotRoles)
        Role.RoleID = 0;
    // The players are not destroyed here: whoever removes the roles does.
    for (FZkPlayer*& Player : LobbyPlayers)
        Player = nullptr;
    NewRoleGender = NewRoleHair = NewRoleFace = NewRoleSkin = 0;
    NewRoleHairColour = NewRoleTrait = NewRoleUnderwear = 0;
    NewRoleFaction = NewRoleWeaponType = 0;
    std::memset(NewRoleStyles, 0, sizeof(NewRoleStyles));
    std::memset(NewRoleItemNames, 0, sizeof(NewRoleItemNames));
    std::memset(NewRoleLookNames, 0, sizeof(NewRoleLookNames));
    SelectedSlot = 0;
    ServerLineValue = 0;
    ServerLine = 255;
    SwitchServerIndex = 0;
}

void FZkRoleLobby::Tick(FLOAT DeltaSeconds)
{
    guard(FZkRoleLobby::Tick);
    for (FZkPlayer* Player : LobbyPlayers)
        if (Player)
            Player->Tick(DeltaSeconds);
    if (GZkGameMgr)
        GZkGameMgr->CheckPerformance(DeltaSeconds);
    unguard;
}

void FZkRoleLobby::PreTravelMap()
{
    guard(FZkRoleLobby::PreTravelMap);
    DestroyLobbyNewRole();
    if (!GZkGameMgr || !GZkGameMgr->GetMyRoleData() || !GZkGameMgr->m_FZkEventMgr)
        return;
    const _ZK_RoleLobbyData* Mine = GZkGameMgr->GetMyRoleLobbyData();
    if (Mine->EventStartKnown == 0 && Mine->Faction >= 1 && Mine->Faction <= 5)
        GZkGameMgr->m_FZkEventMgr->StartValue = FactionEventStart[Mine->Faction];
    unguard;
}
