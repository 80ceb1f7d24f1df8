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
#include "society/KingAllyCodes.h"

namespace
{
using namespace ZkClick;

// The activity's PK kinds: everyone, other camps, other guilds, other
// alliances; kinds 16 to 27 name the status kind that makes a player a foe.
enum : INT
{
    ACTPK_All = 1,
    ACTPK_Camp = 2,
    ACTPK_Guild = 3,
    ACTPK_Ally = 4,
    ACTPK_FirstStatusKind = 16,
    ACTPK_LastStatusKind = 27,
};

// The status kinds that make a player a foe: everywhere, and in the
// king-alliance activity.
constexpr INT FoeStatusKind = 16;
constexpr INT KingAllyFoeStatusKind = 17;

// The scenes where players may attack each other: all, other camps', other
// guilds' (two ranges), other alliances', and other guilds'.
constexpr WORD FreeFightScene = 5005;
constexpr WORD CampScenes[] = {6036, 6037};
constexpr WORD GuildScenesA[] = {7004, 7063}, GuildScenesB[] = {7075, 7104};
constexpr WORD AllyScenes[] = {1014, 1016};
constexpr WORD FreeFightScenes[] = {1020, 1023};
constexpr WORD GuildScene = 1022;

// The PK colour classes: a wanted player, and the one a protection spares.
constexpr BYTE WantedColour = 9;
constexpr BYTE SparedColour = 4;

// The server's PK rules: 0 attacks only while the own PK state is on, 1 also
// a wanted player.
enum : BYTE
{
    PKRULE_OwnState = 0,
    PKRULE_Wanted = 1,
};

// The PK rule of the server's lobby data: 0 as after the lobby's
// initialisation (the lobby does not carry the byte yet).
const BYTE ServerPKRule = 0;

// Attack mode 1 or 2 talks, 3, 4, 5 and 7 fight unless both sides share a
// camp; others keep the result.
INT ByAttackMode(BYTE AttackMode, BYTE Camp, BYTE OwnCamp, INT Result)
{
    if (IsFriendly(AttackMode))
        return CURSOR_Talk;
    if (ZkClick::IsAttackable(AttackMode))
        return Camp && OwnCamp && Camp == OwnCamp ? Result : CURSOR_Attack;
    return Result;
}

INT NpcCursor(const FZkNpc& Npc, const FZkPlayer& Own, INT Result)
{
    const BYTE Service = Npc.ServiceType;
    if (Service == FZkNpc::SERVICE_Peaceful)
        return CURSOR_Service14;
    if (Service == FZkNpc::SERVICE_NoCursor)
        return CURSOR_None;
    if (Service == FZkNpc::SERVICE_Peaceful2)
        return CURSOR_Service29;
    if ((Service >= FZkNpc::SERVICE_FirstPKGuard && Service <= FZkNpc::SERVICE_LastPKGuard) ||
        Service == FZkNpc::SERVICE_PKGuard)
        return Own.GetPKStatus() ? CURSOR_Attack : Result;
    return ByAttackMode(Npc.AttackMode, Npc.Camp, Own.Camp, Result);
}

// The scene PK mode under which the other alliances' players may be
// attacked (taken from its use here).
constexpr BYTE AllyPKMode = 1;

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
    if (Kind >= ACTPK_FirstStatusKind && Kind <= ACTPK_LastStatusKind)
        return Player.IsInStatusKind(Kind) ? CURSOR_AttackPlayer : CURSOR_None;
    switch (Kind)
    {
    case ACTPK_All:
        return CURSOR_AttackPlayer;
    case ACTPK_Camp:
        return Player.Camp == Own.Camp ? Result : CURSOR_AttackPlayer;
    case ACTPK_Guild:
        return Player.GuildID == Own.GuildID ? Result : CURSOR_AttackPlayer;
    case ACTPK_Ally:
        return Player.AllyID == Own.AllyID ? Result : CURSOR_AttackPlayer;
    default:
        return Result;
    }
}

// The scenes and scene rules that make a player attackable.
bool SceneAllowsAttack(FZkGameMgr& Mgr, const SceneAttrRecord& Scene, FZkPlayer& Player, const FZkPlayer& Own)
{
    const WORD No = Mgr.m_SceneNo;
    const auto Either = [No](const WORD(&Pair)[2]) { return No == Pair[0] || No == Pair[1]; };
    const auto Within = [No](const WORD(&Range)[2]) { return No >= Range[0] && No <= Range[1]; };
    if (No == FreeFightScene)
        return true;
    if (Either(CampScenes) && Player.Camp != Own.Camp)
        return true;
    if ((Within(GuildScenesA) || Within(GuildScenesB)) && Own.GuildID && Differ(Own.GuildID, Player.GuildID))
        return true;
    if (Mgr.m_FXqSocietyMgr && Mgr.m_FXqSocietyMgr->CheckInKingAllyActivity(KingAllyCode::InContest) &&
        Player.IsInStatusKind(KingAllyFoeStatusKind) && Own.AllyID && Differ(Own.AllyID, Player.AllyID))
        return true;
    if (Either(AllyScenes) && Player.AllyID != Own.AllyID)
        return true;
    if (Either(FreeFightScenes))
        return true;
    if (No == GuildScene && Player.GuildID != Own.GuildID)
        return true;
    if (Scene.PKMode == AllyPKMode && Player.AllyID != Own.AllyID)
        return true;
    return Player.Camp && Own.Camp && Player.Camp != Own.Camp;
}

// The PK protection options of the GUI data model: the own guild, the own
// alliance, the spared colour; each protects while it is ProtectOn.
constexpr BYTE ProtectOn = 1;
bool Protected(FZkGameMgr& Mgr, const FZkPlayer& Player, const FZkPlayer& Own)
{
    if (!Mgr.m_FZkGUIDataMgr)
        return false;
    const BYTE* P = Mgr.m_FZkGUIDataMgr->PKProtect;
    return (P[0] == ProtectOn && Own.GuildID && Own.GuildID == Player.GuildID) ||
           (P[1] == ProtectOn && Own.AllyID && Own.AllyID == Player.AllyID) ||
           (P[2] == ProtectOn && Player.PKColorIndex == SparedColour);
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
        Player->IsInStatusKind(FoeStatusKind))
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
    case PKRULE_Wanted:
        return Player->PKColorIndex == WantedColour || Own->GetPKStatus() ? CURSOR_AttackPlayer : Result;
    case PKRULE_OwnState:
        if (Own->GetPKStatus() && (Player->PKColorIndex == WantedColour || Player->GetPKStatus()))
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
    if (HitType == HIT_PickUp)
        return CURSOR_PickUp;
    if (HitType == HIT_Device)
    {
        FZkDevice* Device = ZkClick::DeviceOf(*this, Actor);
        return Device ? ByAttackMode(Device->AttackMode, Device->OrgNumber, Own->Camp, Result) : Result;
    }
    if (HitType != HIT_Pawn)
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
