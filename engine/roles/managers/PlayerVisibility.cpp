// Which other players the user's settings hide: the hide mode, the setting
// for gathering players and the scene's own display rule decide for each
// player; cut-scenes hide everyone and show them again through the filter.
#include "game/manager/GameSetting.h"
#include "roles/managers/FZkRoleMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
enum : BYTE
{
    SCENE_ShowEveryone = 2, // the scene's display byte: the setting is not applied
};
enum : INT
{
    STATUSKIND_KeepShownA = 16,
    STATUSKIND_KeepShownB = 22,
};

bool IsTeamMate(const FZkPlayer& P)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight && Fight->SearchTeammateIndex(P.RoleID) >= 0;
}

const FXQ_RoleGuildDatum* OwnGuildDatum()
{
    FXqSocietyMgr* Soc = ZkGame::Society();
    return Soc ? &Soc->GetRoleGuildDatum() : nullptr;
}

// The hide mode's verdict, after the rules that show a player whatever it.
bool HiddenByMode(const FZkPlayer& P, const FZkPlayer* Own)
{
    const FXQ_RoleGuildDatum* Guild = OwnGuildDatum();
    switch (static_cast<EShowPlayerMode>(ZkGame::ShowPlayerMode()))
    {
    case EShowPlayerMode::HideEveryone:
        return true;
    case EShowPlayerMode::ShowTeamOnly:
        return Own && !IsTeamMate(P);
    case EShowPlayerMode::HideOwnGuild:
        return Own && Guild && Guild->GuildID != 0 && P.GuildID == Guild->GuildID && !IsTeamMate(P);
    case EShowPlayerMode::HideOwnAlliance:
        return Own && Guild && Guild->AllyID != 0 && P.AllyID == Guild->AllyID && !IsTeamMate(P);
    case EShowPlayerMode::HideOwnCamp:
        return Own && P.Camp == Own->Camp;
    default:
        return false;
    }
}
} // namespace

bool FZkRoleMgr::CheckNeedHideBySysSet(FZkPlayer* Player)
{
    guard(FZkRoleMgr::CheckNeedHideBySysSet);
    if (!Player || !ZkGame::InWorld())
        return false;
    const FZkPlayer* Own = ZkGame::MyPlayer();
    if (Player == Own)
        return false;
    if (ZkGame::SceneAttr() && ZkGame::SceneAttr()->PlayerDisplay == SCENE_ShowEveryone)
        return false;
    if (!ZkGame::Settings()->MinerStone && Player->IsCollecting())
        return true;
    if (Player->IsInStatusKind(STATUSKIND_KeepShownA) || Player->IsInStatusKind(STATUSKIND_KeepShownB))
        return false;
    return HiddenByMode(*Player, Own);
    unguard;
}

void FZkRoleMgr::HideAllPlayer()
{
    for (auto& Pair : PlayerHash)
        Pair.Value->ZkSetHidden(true);
}

void FZkRoleMgr::ShowAllPlayer()
{
    for (auto& Pair : PlayerHash)
        Pair.Value->ZkSetHidden(CheckNeedHideBySysSet(Pair.Value));
}

void FZkRoleMgr::HideOtherPlayers(BYTE Command)
{
    // Both commands apply the filter again; neither shows everyone.
    if (Command == 1 || Command == 2)
        ShowAllPlayer();
}

void FZkRoleMgr::CheckNeedHideMinerStone()
{
    const FZkPlayer* Own = ZkGame::MyPlayer();
    if (!Own)
        return;
    for (auto& Pair : PlayerHash)
        if (Pair.Value != Own)
            Pair.Value->ZkSetHidden(CheckNeedHideBySysSet(Pair.Value));
}
