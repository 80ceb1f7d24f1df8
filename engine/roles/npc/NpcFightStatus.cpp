// The NPC's stance: fighting (its ready animation, weapons shown) or not
// (its idle animation, weapons put away unless its type always shows them).
#include "roles/npc/FZkNpc.h"

#include "Engine.h"
#include "roles/managers/NpcRecords.h"
#include "roles/pawns/AZkNpcPawn.h"

void FZkNpc::PerformSetFightingStatus(bool bOn, BYTE TweenMode)
{
    guard(FZkNpc::PerformSetFightingStatus);
    if (bOn == (bFighting != 0) && TweenMode == 0)
        return;
    bFighting = bOn ? 1 : 0;
    if (bOn)
        FightIdleTime = 0.f;
    const FLOAT Tween = TweenMode ? (TweenMode - 1) * 0.3f : (bOn ? 0.1f : 0.3f);
    if (NpcPawn && !bActivatingInnerKungfu && !bDazing && !bKnockDown)
    {
        const FName Stand = Anim(bOn ? 1 : 0);
        if (!bPlayingAnim)
            NpcPawn->PlayAnim(Stand, 1.f, Tween, 0);
        NpcPawn->StandAnim = Stand;
    }
    if (!ClientData || !ClientData->WeaponAlwaysShown)
        for (AActor* W : WeaponActor)
            if (W)
                W->bHidden = bOn ? 0 : 1;
    if (TweenMode == 0)
        ReUpdateSpeech();
    unguard;
}
