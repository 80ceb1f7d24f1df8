// The NPC's life and statuses as the server reports them.
#include "roles/npc/FZkNpc.h"

#include "roles/managers/NpcRecords.h"

namespace
{
// A stamp older than the last change by less than this is out of date; one
// older by more has wrapped and counts as newer.
const DWORD StampWindow = 0xFFFFFF;

// Damage taken from the life, never below 0.
INT Damaged(INT HP, DWORD Damage)
{
    if (HP <= 0)
        return HP;
    const long long Left = static_cast<long long>(HP) - Damage;
    return Left > 0 ? static_cast<INT>(Left) : 0;
}
} // namespace

void FZkNpc::StatusEffect(WORD StatusID, BYTE Type, WORD Value, DWORD HP)
{
    if (Type == ZkStatusTick::Heal)
    {
        const long long Healed = static_cast<long long>(CurHP) + Value;
        CurHP = static_cast<INT>(MaxHP != 0 && Healed > MaxHP ? MaxHP : Healed);
    }
    else if (Type == ZkStatusTick::Damage || Type == ZkStatusTick::DamageB)
    {
        HPStamp = appTimeGetTime();
        CurHP = Damaged(CurHP, Value);
        if (HP != 0xFFFFFFFF)
            CurHP = static_cast<INT>(HP);
    }
    FZkBaseRole::StatusEffect(StatusID, Type, Value, false);
}

void FZkNpc::AddStatus(WORD StatusID)
{
    FZkBaseRole::AddStatus(false, StatusID, 0.f, 0, 0, 0, 0);
}

void FZkNpc::RemoveStatus(WORD StatusID)
{
    FZkBaseRole::RemoveStatus(false, StatusID, 0);
}

void FZkNpc::Clone(FZkStatusArray* Array)
{
    FZkBaseRole::Clone(false, Array);
}

void FZkNpc::SetCurHP(DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp)
{
    if (HPStamp - Stamp < StampWindow && Stamp != HPStamp)
        return;
    HPStamp = Stamp;
    CurHP = Damaged(CurHP, Damage);
    if (bSet && NewHP != 0xFFFFFFFF)
        CurHP = static_cast<INT>(NewHP);
}

INT FZkNpc::GetNpcHeight() const
{
    return ClientData ? ClientData->CollisionHeight : 0;
}

void FZkNpc::DecBeHitCount()
{
    if (BeHitCount > 0)
        BeHitCount--;
}
