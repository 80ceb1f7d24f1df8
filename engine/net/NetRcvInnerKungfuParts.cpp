#include "net/NetRcvInnerKungfuParts.h"

#include "Pawn.h"
#include "game/hooks/BaseGUIController.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/FTotem.h"
#include "roles/FTotemMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace ZkCombatRcv
{
namespace
{
INT RecordBytes(ERecord Layout)
{
    switch (Layout)
    {
    case ERecord::IdOnly:
        return 4;
    case ERecord::IdValue:
        return 8;
    case ERecord::IdValueSecond:
        return 12;
    case ERecord::IdValueResult:
        return 9;
    case ERecord::Totem:
        return 6;
    }
    return 4;
}
} // namespace

DWORD LocalRoleID()
{
    return ZkRoles::OwnRoleID();
}

bool IsLocal(DWORD ID)
{
    return GZkGameMgr && GZkGameMgr->GetMyRoleData() && ID == LocalRoleID();
}

AActor* ActorOf(BYTE Kind, DWORD ID)
{
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr)
        return nullptr;
    switch (Kind)
    {
    case 1:
    {
        FZkPlayer* Player = Mgr->m_FZkRoleMgr ? Mgr->m_FZkRoleMgr->GetPlayerbyID(ID) : nullptr;
        return Player ? Player->GetPawn() : nullptr;
    }
    case 2:
    {
        FZkNpc* Npc = Mgr->m_FZkNpcMgr ? Mgr->m_FZkNpcMgr->GetNpcbyID(ID) : nullptr;
        return Npc ? Npc->Pawn : nullptr;
    }
    case 5:
    {
        FTzPet* Pet = Mgr->m_FTzPetMgr ? Mgr->m_FTzPetMgr->SearchPet(ID) : nullptr;
        return Pet ? Pet->Pawn : nullptr;
    }
    case 6:
    {
        FTotem* Totem = Mgr->m_FTotemMgr ? Mgr->m_FTotemMgr->GetTotemByID(static_cast<WORD>(ID)) : nullptr;
        return Totem ? Totem->Pawn : nullptr;
    }
    default:
        return nullptr;
    }
}

void Notice(const char* Big5)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(NoticeColor, NoticeSeconds, appBig5ToString(Big5));
}

void LatestNotice(const char* Big5)
{
    if (GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(NoticeColor, NoticeSeconds, appBig5ToString(Big5));
}

void ReadTargets(FPacketReader& In, INT Count, ERecord Layout, FZkTargetList& List)
{
    if (!In.Ok() || static_cast<long long>(Count) * RecordBytes(Layout) > In.Remaining())
    {
        In.Fail();
        return;
    }
    for (INT i = 0; i < Count; i++)
    {
        ZkInnerKungfuTargetData Record{};
        Record.ID = Layout == ERecord::Totem ? In.Word() : In.Dword();
        if (Layout != ERecord::IdOnly)
            Record.Damage = In.Dword();
        if (Layout == ERecord::IdValueSecond)
            Record.Damage2 = In.Dword();
        if (Layout == ERecord::IdValueResult)
            Record.Result = In.Byte();
        List.AddItem(new ZkInnerKungfuTargetData(Record));
    }
}
} // namespace ZkCombatRcv
