// The HUD bars' native: the own role's HP, MP and rage from its record, and
// the selected target's from its role: a player's, an NPC's or a totem's
// HP, and a team member's HP and MP from the team's record.
#include "game/hooks/PageNatives.h"
// The records need the engine's classes first.
#include "game/hooks/RoleBarPageRecords.h"

#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "roles/devices/FTotem.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

namespace
{
void OwnBars(FGUINativeRoleBars& P)
{
    FZkGameMgr* Mgr = ZkGame::Root();
    const _ZK_RoleDataType* Role = Mgr ? Mgr->GetMyRoleData() : nullptr;
    // A role pointer exists only if the manager does, so testing it first makes the stage check
    // safe to evaluate. Outside the world stage the own fields keep the defaults GetRoleBars set.
    if (!Role || Mgr->m_eZkGameStage != FZkGameMgr::STAGE_InWorld)
        return;
    P.bOwn = 1;
    P.Name = appBig5ToString(Role->Lobby.Name,
                             static_cast<INT>(strnlen(Role->Lobby.Name, sizeof(Role->Lobby.Name))));
    P.Level = Role->Lobby.Level;
    // The current HP comes from the attributes and its limit from the lobby data, as with MP
    // below; rage has both in the attributes. The casts are there because brace initialisation
    // rejects narrowing conversions.
    P.Bars[FGUINativeRoleBars::BAR_HP] = {static_cast<INT>(Role->Attrib.HP),
                                          static_cast<INT>(Role->Lobby.MaxHP)};
    P.Bars[FGUINativeRoleBars::BAR_MP] = {Role->Attrib.MP, Role->Lobby.MaxMP};
    P.Bars[FGUINativeRoleBars::BAR_RAGE] = {Role->Attrib.Rage, Role->Attrib.MaxRage};
}

void TargetBars(FGUINativeRoleBars& P)
{
    AActor* Target = ZkGame::LClickActor();
    // An actor already marked for deletion counts as no selection, although the pointer is still
    // set.
    if (!Target || Target->bDeleteMe)
        return;
    FGUIRoleBar* Bars = P.TargetBars;
    if (FZkPlayer* Player = ZkPlayerOf(Target))
    {
        P.TargetName =
            appBig5ToString(Player->Name, static_cast<INT>(strnlen(Player->Name, sizeof(Player->Name))));
        // The player's own HP goes in first and stands unless the team lookup below succeeds. MP
        // is written only for a team member, so for other players it stays 0 of 0.
        Bars[FGUINativeRoleBars::BAR_HP] = {Player->CurHP, Player->MaxHP};
        P.bTargetDead = Player->IsDead() ? 1 : 0;
        FZkFightMgr* Fight = ZkGame::Fight();
        // A missing fight manager gives -1 as well, so a Member of 0 or more also proves that
        // Fight is not null.
        const INT Member = Fight ? Fight->SearchTeammateIndex(Player->RoleID) : -1;
        // A team member's values are the team's, as its plate's bar shows.
        if (Member >= 0)
        {
            Bars[FGUINativeRoleBars::BAR_HP] = {static_cast<INT>(Fight->GetTeamMemberCurHP(Member)),
                                                static_cast<INT>(Fight->GetTeamMemberMaxHP(Member))};
            Bars[FGUINativeRoleBars::BAR_MP] = {Fight->GetTeamMemberCurMP(Member),
                                                Fight->GetTeamMemberMaxMP(Member)};
        }
    }
    else if (FZkNpc* Npc = ZkNpcOf(Target))
    {
        P.TargetName = static_cast<APawn*>(Target)->ShowName;
        Bars[FGUINativeRoleBars::BAR_HP] = {Npc->CurHP, Npc->MaxHP};
        P.bTargetDead = Npc->IsDead() ? 1 : 0;
    }
    else if (FTotem* Totem = ZkTotemOf(Target))
    {
        P.TargetName = static_cast<APawn*>(Target)->ShowName;
        // No death flag is written for a totem, so bTargetDead stays 0 even when its HP is 0.
        Bars[FGUINativeRoleBars::BAR_HP] = {Totem->CurHP, Totem->MaxHP};
    }
    else
        return;
    // Reached only after one of the three kinds matched. Another actor leaves through the return
    // above with bTarget 0 and no pointer.
    P.bTarget = 1;
    P.Target = Target;
}

void GetRoleBars(UObject*, void* Parms)
{
    guard(GetRoleBars);
    // The leading colons reach the global Parms template, which this function's own parameter of
    // that name hides.
    FGUINativeRoleBars& P = ::Parms<FGUINativeRoleBars>(Parms);
    // The whole record is reset first, because both helpers write only what they know and would
    // otherwise leave the last target's values standing.
    P = FGUINativeRoleBars();
    OwnBars(P);
    TargetBars(P);
    unguard;
}
} // namespace

void ZkRegisterRoleBarNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetRoleBars"), &GetRoleBars},
    };
    ZkBindPageNatives(Natives);
}
