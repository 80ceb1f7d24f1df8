#include "combat/FTargetIndicator.h"

#include "Pawn.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"

namespace
{
// The pawn of a target the role managers know; devices, pets and totems
// are found once their codes look their pawns up.
AActor* FindTargetActor(BYTE Kind, DWORD ID)
{
    if (!GZkGameMgr)
        return nullptr;
    if (Kind == FTargetIndicator::TARGET_Player && GZkGameMgr->m_FZkRoleMgr)
        return GZkGameMgr->m_FZkRoleMgr->GetPawnbyRoleID(ID);
    if (Kind == FTargetIndicator::TARGET_Npc && GZkGameMgr->m_FZkNpcMgr)
        if (FZkNpc* Npc = GZkGameMgr->m_FZkNpcMgr->GetNpcbyID(ID))
            return Npc->Pawn;
    return nullptr;
}
} // namespace

void FTargetIndicator::SetTarget(BYTE InKind, DWORD InID)
{
    if (InKind == Kind && InID == ID)
        return;
    Kind = InKind;
    ID = InID;
    TargetActor = FindTargetActor(Kind, ID);
}
