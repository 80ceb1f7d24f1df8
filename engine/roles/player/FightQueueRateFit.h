// How an attack's animation is fitted into the time the server allows for
// it: sped up to fit, never slowed down (misses play at two thirds), with
// the hit frame landing before the time runs out.
#pragma once

#include "Core.h"

struct FMeshAnimSeq;

// Milliseconds of one frame at 30 frames a second.
constexpr FLOAT ZK_MS_PER_FRAME = 33.34f;
// At or below this many milliseconds left an action is not animated.
constexpr INT ZK_MIN_ANIMATED_MS = 100;

struct FZkFittedRate
{
    bool bAnimated = false;
    FLOAT Rate = 1.f;
    // The fraction of the frame time the hit waits (what the hit's slow
    // motion lasts); 0 when the hit is not timed.
    FLOAT SlowMotion = 0.f;
};

// The time left of a budget queued at QueuedTime, now: signed, so that an
// entry that waited longer than its budget has less than nothing left.
INT ZkRemainingMs(DWORD BudgetMs, DWORD QueuedTime, DWORD Now);

// The rate of a sequence of Frames frames in Remaining milliseconds; a miss
// plays at two thirds; with bHitTiming the hit frame HitCount is given its
// lead.
FZkFittedRate ZkFitAttackRate(INT Remaining, INT Frames, INT HitCount, bool bMiss, bool bHitTiming);

// The HitCount of the sequence's first hit notify, 0 without one.
INT ZkFirstHitCount(const FMeshAnimSeq& Seq);

// The upper-body aim column of an animation by its weapon prefix ("Bl_" 1
// to "Da_" 9), 10 for any other.
INT ZkPoseIndexOf(FName Sequence);
// Whether the animation plays on the whole body (its name begins with 'y').
bool ZkIsWholeBodyName(FName Sequence);
