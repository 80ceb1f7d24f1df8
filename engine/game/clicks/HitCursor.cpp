// The cursor a click on an actor would show: talk, attack, pick up, or
// nothing of its own. For players it follows the scene's and the server's
// PK rules.
#include "Engine.h"

#include "combat/FZkFightMgr.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "pets/FTzPet.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
enum
{
    CURSOR_None = 0,
    CURSOR_Attack = 5,
    CURSOR_Talk = 6,
    CURSOR_Service14 = 7,
    CURSOR_PickUp = 8,
    CURSOR_Service29 = 22,
    CURSOR_AttackPlayer = 28,
};

// The PK rule of the server's lobby data: 0 as after the lobby's
// initialisation (the lobby does not carry the byte yet).
const BYTE ServerPKRule = 0;

// Attack mode 1 or 2 talks, 3, 4, 5 and 7 fight unless both sides share a
// camp; others keep the result.
INT ByAttackMode(BYTE AttackMode, BYTE Camp, BYTE OwnCamp, INT Result)
{
    if (AttackMode == 1 || AttackMode == 2)
        return CURSOR_Talk;
    if (ZkClick::IsAttackable(AttackMode))
        return Camp && OwnCamp && Camp == OwnCamp ? Result : CURSOR_Attack;
    return Result;
}

INT NpcCursor(const FZkNpc& Npc, const FZkPlayer& Own, INT Result)
{
    switch (Npc.ServiceType)
    {
    case 14:
        return CURSOR_Service14;
    case 15:
        return CURSOR_None;
    case 29:
        return CURSOR_Service29;
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 36:
        return Own.GetPKStatus() ? CURSOR_Attack : Result;
    default:
        return ByAttackMode(Npc.AttackMode, Npc.Camp, Own.Camp, Result);
    }
}

bool Differ(WORD A, WORD B)
{
    return A != B;
}

// The activity's PK kind, or -1 when the scene is no activity scene.
INT ActivityCursor(FZkGameMgr& Mgr, FZkPlayer& Player, const FZkPlayer& Own, INT Result)
{
    if (!Mgr.m_FTzActivity || !Mgr.m_FTzActivity->InActScene(Mgr.m_SceneNo))
        return -1;
    const INT Kind = Mgr.m_FTzActivity->isInPK();
    if (Kind >= 16 && Kind <= 27)
        return Player.IsInStatusKind(Kind) ? CURSOR_AttackPlayer : CURSOR_None;
    switch (Kind)
    {
    case 1:
        return CURSOR_AttackPlayer;
    case 2:
        return Player.Camp == Own.Camp ? Result : CURSOR_AttackPlayer;
    case 3:
        return Player.GuildID == Own.GuildID ? Result : CURSOR_AttackPlayer;
    case 4:
        return Player.AllyID == Own.AllyID ? Result : CURSOR_AttackPlayer;
    default:
        return Result;
    }
}

// The scenes and scene rules that make a player attackable.
bool SceneAllowsAttack(FZkGameMgr& Mgr, const SceneAttrRecord& Scene, FZkPlayer& Player, const FZkPlayer& Own)
{
    const WORD No = Mgr.m_SceneNo;
    if (No == 5005)
        return true;
    if ((No == 6036 || No == 6037) && Player.Camp != Own.Camp)
        return true;
    if (((No >= 7004 && No <= 7063) || (No >= 7075 && No <= 7104)) && Own.GuildID &&
        Differ(Own.GuildID, Player.GuildID))
        return true;
    if (Mgr.m_FXqSocietyMgr && Mgr.m_FXqSocietyMgr->CheckInKingAllyActivity(1) && Player.IsInStatusKind(17) &&
        Own.AllyID && Differ(Own.AllyID, Player.AllyID))
        return true;
    if ((No == 1014 || No == 1016) && Player.AllyID != Own.AllyID)
        return true;
    if (No == 1020 || No == 1023)
        return true;
    if (No == 1022 && Player.GuildID != Own.GuildID)
        return true;
    if (Scene.PKMode == 1 && Player.AllyID != Own.AllyID)
        return true;
    return Player.Camp && Own.Camp && Player.Camp != Own.Camp;
}

// The PK protection options of the GUI data model (1: on).
bool Protected(FZkGameMgr& Mgr, const FZkPlayer& Player, const FZkPlayer& Own)
{
    if (!Mgr.m_FZkGUIDataMgr)
        return false;
    const BYTE* P = Mgr.m_FZkGUIDataMgr->PKProtect;
    return (P[0] == 1 && Own.GuildID && Own.GuildID == Player.GuildID) ||
           (P[1] == 1 && Own.AllyID && Own.AllyID == Player.AllyID) ||
           (P[2] == 1 && Player.PKColorIndex == 4);
    // The fourth option compares the players' group bytes, which the roles
    // do not carry yet.
}

INT PlayerCursor(FZkGameMgr& Mgr, AActor* Pawn, bool bOwned, INT Result)
{
    FZkPlayer* Own = Mgr.GetMyPlayer();
    FZkPlayer* Player = ZkClick::PlayerOf(Mgr, Pawn);
    if (!Mgr.m_FXqSocietyMgr || !Player || Player == Own)
        return CURSOR_None;
    if (Player->IsCollecting() && !bOwned)
        return CURSOR_None;
    FZkFightMgr* Fight = Mgr.m_FZkFightMgr;
    if ((Fight && Fight->DuelOpponentID && Fight->DuelOpponentID == Player->RoleID) ||
        Player->IsInStatusKind(16))
        return CURSOR_AttackPlayer;
    if (Fight && Player->RoleID && Fight->SearchTeammateIndex(Player->RoleID) >= 0)
        return CURSOR_None;
    const INT ByActivity = ActivityCursor(Mgr, *Player, *Own, Result);
    if (ByActivity >= 0)
        return ByActivity;
    if (Mgr.m_SceneAttr->NoPK)
        return CURSOR_None;
    if (SceneAllowsAttack(Mgr, *Mgr.m_SceneAttr, *Player, *Own))
        return CURSOR_AttackPlayer;
    if (Protected(Mgr, *Player, *Own))
        return CURSOR_None;
    switch (ServerPKRule)
    {
    case 1:
        return Player->PKColorIndex == 9 || Own->GetPKStatus() ? CURSOR_AttackPlayer : Result;
    case 0:
        if (Own->GetPKStatus() && (Player->PKColorIndex == 9 || Player->GetPKStatus()))
            return CURSOR_AttackPlayer;
        return Result;
    default:
        return Result;
    }
}
} // namespace

INT FZkGameMgr::CheckHitActorCursor(AActor* Actor, INT HitType)
{
    guard(FZkGameMgr::CheckHitActorCursor);
    FZkPlayer* Own = GetMyPlayer();
    if (!Own || !m_SceneAttr || !Actor)
        return CURSOR_None;
    INT Result = CURSOR_None;
    if (HitType == 2)
        return CURSOR_PickUp;
    if (HitType == 4)
    {
        FZkDevice* Device = ZkClick::DeviceOf(*this, Actor);
        return Device ? ByAttackMode(Device->AttackMode, Device->OrgNumber, Own->Camp, Result) : Result;
    }
    if (HitType != 1)
        return Result;
    // A totem or a pet stands for its master's pawn.
    AActor* Pawn = Actor;
    bool bOwned = false;
    if (Actor->IsA(ATotem::StaticClass()) || Actor->IsA(AZkPetPawn::StaticClass()))
    {
        AActor* MasterPawn = nullptr;
        if (FTotem* Totem = ZkClick::TotemOf(*this, Actor))
            MasterPawn = Totem->Master ? Totem->Master->Pawn : nullptr;
        else if (FTzPet* Pet = ZkClick::PetOf(*this, Actor))
            MasterPawn = Pet->Master ? Pet->Master->Pawn : nullptr;
        if (MasterPawn)
            Pawn = MasterPawn, bOwned = true;
        else
            Result = CURSOR_AttackPlayer;
    }
    if (Pawn->IsA(AZkNpcPawn::StaticClass()))
    {
        FZkNpc* Npc = ZkClick::NpcOf(*this, Pawn);
        return Npc ? NpcCursor(*Npc, *Own, Result) : Result;
    }
    if (!Pawn->IsA(AZkBasePawn::StaticClass()))
        return Result;
    return PlayerCursor(*this, Pawn, bOwned, Result);
    unguard;
}
