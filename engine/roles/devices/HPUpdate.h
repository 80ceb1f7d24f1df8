// The hit-point update a totem or device takes from a strike: stamped, so
// that a late one does not undo a newer one.
#pragma once

#include "Core.h"

// Takes Damage off CurHP and, when bSet, sets NewHP (0xFFFFFFFF: none).
// An older update is dropped; a gap this large is a clock that wrapped.
inline void ZkApplyHPUpdate(INT& CurHP, DWORD& HPStamp, DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp)
{
    if (Stamp < HPStamp && HPStamp - Stamp < 0xFFFFFF)
        return;
    HPStamp = Stamp;
    if (CurHP > 0)
        CurHP = Damage >= static_cast<DWORD>(CurHP) ? 0 : CurHP - static_cast<INT>(Damage);
    if (bSet && NewHP != 0xFFFFFFFF)
        CurHP = static_cast<INT>(NewHP);
}
