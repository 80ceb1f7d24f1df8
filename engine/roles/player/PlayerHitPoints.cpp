// The player's hit points as the client shows them: each shown hit takes
// its share, the server's value replaces it at the last hit, and older
// reports than the last applied one are dropped by their stamp. Also the
// status ticks the server reports and the knock-back flag.
#include "roles/player/FZkPlayer.h"

#include "Pawn.h"
#include "roles/player/PlayerHitPoints.h"

using namespace ZkHitPoints;

void FZkPlayer::SetCurHP(DWORD Damage, bool bLastHit, DWORD HPAfter, DWORD Stamp)
{
    if (IsStale(Stamp, HPStamp))
        return;
    HPStamp = Stamp;
    CurHP = Lowered(CurHP, Damage);
    if (bLastHit && HPAfter != NO_HP)
        CurHP = INT(HPAfter);
}

void FZkPlayer::StatusEffect(WORD StatusID, BYTE EffectType, WORD Value, DWORD HPAfter)
{
    guard(FZkPlayer::StatusEffect);
    if (EffectType == ZkStatusTick::Heal)
        CurHP = Raised(CurHP, Value, MaxHP);
    else if (EffectType == ZkStatusTick::Damage || EffectType == ZkStatusTick::DamageB)
    {
        // A tick is always new: it takes the current time as its stamp.
        HPStamp = appTimeGetTime();
        CurHP = Lowered(CurHP, Value);
        if (HPAfter != NO_HP)
            CurHP = INT(HPAfter);
    }
    FZkBaseRole::StatusEffect(StatusID, EffectType, Value, true);
    unguard;
}

void FZkPlayer::SetKnockBack(bool bInKnockBack)
{
    guard(FZkPlayer::SetKnockBack);
    if ((bKnockBack != 0) == bInKnockBack)
        return;
    bKnockBack = bInKnockBack ? 1 : 0;
    if (!bInKnockBack)
    {
        KnockBackProgress = 0;
        return;
    }
    if (bPlayingAnim)
        SetAccelAnim();
    if (Pawn)
        KnockBackOrigin = Pawn->Location;
    unguard;
}
