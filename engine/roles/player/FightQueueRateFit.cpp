// Fitting an attack's animation into its time budget.
#include "roles/player/FightQueueRateFit.h"

#include "Mesh.h"
#include "roles/effects/ZkAnimNotifies.h"

namespace
{
// Used twice for a miss: it shortens the time to fit into, then scales the resulting rate.
constexpr FLOAT MissShare = 0.6666667f;
constexpr FLOAT MsPerSecond = 1000.f;
// The frame time the slow-motion factor is counted in.
constexpr FLOAT SlowMotionUnit = 300.f;

FLOAT AtLeastOne(FLOAT Rate)
{
    return Rate > 1.f ? Rate : 1.f;
}
} // namespace

INT ZkRemainingMs(DWORD BudgetMs, DWORD QueuedTime, DWORD Now)
{
    // The unsigned subtraction wraps, so the difference stays right when the clock passes its
    // maximum. A budget of 500 queued at 1000 and read at 1700 gives 500 - 700 = -200.
    return static_cast<INT>(BudgetMs) + static_cast<INT>(QueuedTime - Now);
}

FZkFittedRate ZkFitAttackRate(INT Remaining, INT Frames, INT HitCount, bool bMiss, bool bHitTiming)
{
    FZkFittedRate Fit;
    if (Remaining <= ZK_MIN_ANIMATED_MS || Frames <= 0)
        return Fit;
    Fit.bAnimated = true;
    const FLOAT Natural = Frames * ZK_MS_PER_FRAME;
    if (bMiss)
    {
        const INT Share = static_cast<INT>(Remaining * MissShare);
        // With 6 frames (about 200 ms) and 500 ms left, the share is 333 ms, the floor gives 1 and
        // the miss plays at 0.667.
        Fit.Rate = AtLeastOne(Natural / Share) * MissShare;
        return Fit;
    }
    Fit.Rate = AtLeastOne(Natural / Remaining);
    if (!bHitTiming)
        return Fit;
    // For 30 frames in 500 ms the rate is about 2.0 and this is about 0.028. With HitCount 5 the
    // lead is 139 ms, leaving 361 ms, so the rate rises to about 2.77; SlowMotion keeps its first
    // value.
    Fit.SlowMotion = Remaining / (Frames * Fit.Rate * SlowMotionUnit);
    const FLOAT Lead = Fit.SlowMotion * HitCount * MsPerSecond;
    // What is left before the hit, in whole milliseconds; none left (or
    // less than one) keeps the plain fit.
    const INT BeforeHit = Remaining > Lead ? static_cast<INT>(Remaining - Lead) : 0;
    if (BeforeHit > 0)
        Fit.Rate = AtLeastOne(Natural / BeforeHit);
    return Fit;
}

INT ZkFirstHitCount(const FMeshAnimSeq& Seq)
{
    // First means first in array order; notifies of other classes are skipped by the cast.
    for (const FMeshAnimNotify& Notify : Seq.Notifys)
        if (UZkAnimNotify_HitEffectSound* Hit = Cast<UZkAnimNotify_HitEffectSound>(Notify.NotifyObject))
            return Hit->HitCount;
    return 0;
}

INT ZkPoseIndexOf(FName Sequence)
{
    static const TCHAR* const Prefixes[] = {TEXT("Bl_"), TEXT("Sw_"), TEXT("Fi_"), TEXT("Gu_"), TEXT("Le_"),
                                            TEXT("Or_"), TEXT("St_"), TEXT("Es_"), TEXT("Da_")};
    const TCHAR* Name = *Sequence;
    // The comparison ignores case, so "ES_Ak01" counts as "Es_". A leading 'y' hides the prefix:
    // "yBl_Ak01" gives 10, "Bl_Ak03" gives 1.
    for (INT i = 0; i < INT(sizeof(Prefixes) / sizeof(Prefixes[0])); i++)
        if (appStrnicmp(Name, Prefixes[i], 3) == 0)
            return i + 1;
    return 10;
}

bool ZkIsWholeBodyName(FName Sequence)
{
    const TCHAR First = (*Sequence)[0];
    return First == 'y' || First == 'Y';
}
