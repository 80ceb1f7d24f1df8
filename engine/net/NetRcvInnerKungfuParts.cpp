/*
 * Turns the role kinds and IDs of combat messages into live objects and moves HP pairs and target
 * lists out of the payload. A lookup goes through its manager in ZkGame and gives null when that
 * manager is missing, so ActorOf and StoreOn can take an unknown ID. ReadTargetHP produces the
 * pair that StoreTargetHP then keeps. ReadTargets measures a whole list with RecordBytes before it
 * allocates a record.
 */
#include "net/NetRcvInnerKungfuParts.h"

#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <type_traits>

namespace ZkCombatRcv
{
namespace
{
// These sizes must match the reads in ReadTargets: IdValueResult is 4 + 4 + 1 = 9 bytes, Totem 2 +
// 4 = 6. A size set too small would let a short payload past the check there.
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
    // Without the role data test, an ID of 0 would match the 0 that LocalRoleID gives before the
    // world entry.
    return ZkGame::MyRoleData() && ID == LocalRoleID();
}

FZkPlayer* PlayerOf(DWORD ID)
{
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
}

FZkNpc* NpcOf(DWORD ID)
{
    return ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(ID) : nullptr;
}

FTzPet* PetOf(DWORD ID)
{
    return ZkGame::Pets() ? ZkGame::Pets()->SearchPet(ID) : nullptr;
}

FTotem* TotemOf(DWORD ID)
{
    return ZkGame::Totems() ? ZkGame::Totems()->GetTotemByID(static_cast<WORD>(ID)) : nullptr;
}

AActor* ActorOf(BYTE Kind, DWORD ID)
{
    switch (Kind)
    {
    case ROLE_Player:
    {
        FZkPlayer* Player = PlayerOf(ID);
        return Player ? Player->GetPawn() : nullptr;
    }
    case ROLE_Npc:
    {
        FZkNpc* Npc = NpcOf(ID);
        return Npc ? Npc->Pawn : nullptr;
    }
    case ROLE_Pet:
    {
        FTzPet* Pet = PetOf(ID);
        return Pet ? Pet->Pawn : nullptr;
    }
    case ROLE_Totem:
    {
        FTotem* Totem = TotemOf(ID);
        return Totem ? Totem->Pawn : nullptr;
    }
    default:
        return nullptr;
    }
}

FTargetHP ReadTargetHP(FPacketReader& In, bool bPresent)
{
    FTargetHP HP;
    if (!bPresent)
        return HP;
    HP.Cur = In.Dword();
    HP.Max = In.Dword();
    return HP;
}

namespace
{
template <class T> void StoreOn(T* Role, FTargetHP HP)
{
    if (!Role)
        return;
    Role->CurHP = HP.Cur;
    Role->MaxHP = HP.Max;
    // A pet keeps the time in LastHPTime, a totem in HPStamp. The branch not taken is dropped at
    // compile time, so a type needs only its own field.
    if constexpr (std::is_same_v<std::remove_cv_t<T>, FTzPet>)
        Role->LastHPTime = appTimeGetTime();
    else
        Role->HPStamp = appTimeGetTime();
}
} // namespace

void StoreTargetHP(BYTE Kind, DWORD Target, FTargetHP HP)
{
    // Dereferenced before the kind is looked at, so even a pet or totem target requires FightReady
    // to have held.
    FZkFightMgr& Fight = *ZkGame::Fight();
    switch (Kind)
    {
    case ROLE_Player:
        Fight.SetPlayerCurHP(Target, HP.Cur), Fight.SetPlayerMaxHP(Target, HP.Max);
        break;
    case ROLE_Npc:
        Fight.SetNpcCurHP(Target, HP.Cur), Fight.SetNpcMaxHP(Target, HP.Max);
        break;
    case ROLE_Pet:
        StoreOn(PetOf(Target), HP);
        break;
    case ROLE_Totem:
        StoreOn(TotemOf(Target), HP);
        break;
    default:
        break;
    }
}

bool FightReady(const FZkGameMgr&)
{
    return ZkGame::Fight() != nullptr;
}

void Notice(const char* Big5)
{
    ZkUi::HudMsg(NoticeColor, NoticeSeconds, appBig5ToString(Big5));
}

void LatestNotice(const char* Big5)
{
    ZkUi::LatestHudMsg(NoticeColor, NoticeSeconds, appBig5ToString(Big5));
}

void ReadTargets(FPacketReader& In, INT Count, ERecord Layout, FZkTargetList& List)
{
    // The product is taken in 64 bits because a large Count would overflow 32: 400,000,000 records
    // of 12 bytes make 4,800,000,000. Three IdValueResult records need 27 bytes, so with 26 left
    // nothing is read.
    if (!In.Ok() || static_cast<long long>(Count) * RecordBytes(Layout) > In.Remaining())
    {
        In.Fail();
        return;
    }
    for (INT i = 0; i < Count; i++)
    {
        // Zeroed so that a value the layout lacks stays 0.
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
