/*
 * Turns the rule of a hit's kind into spawned effects and a sound. The rule comes from RuleOf and
 * the hit point from HitPointOf; the effects go through the manager passed in, and the sound is
 * looked up from the effect's name.
 */
#include "roles/effects/HitImpact.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/effects/HitKindRules.h"
#include "roles/effects/HitSound.h"

void ZkHitKinds::ShowImpact(CI_ZkEffectMgr* Effects, APawn& Pawn, FLOAT Scale, DWORD Kind, INT EffectNumber,
                            FRotator Dir, ZkDamageClass Class)
{
    const FVector Hit = HitPointOf(Pawn);
    const FVector Foot = Pawn.Location - FVector(0, 0, Pawn.CollisionHeight);
    // The effect number settles ClassOrTwice here, so the switch below never sees it: number 0
    // gives Class, number 7 gives Twice.
    EHitImpact Impact = RuleOf(Kind).Impact;
    if (Impact == EHitImpact::ClassOrTwice)
        Impact = EffectNumber ? EHitImpact::Twice : EHitImpact::Class;
    if (Impact == EHitImpact::Class)
    {
        // The class impact returns before the effect sound at the end.
        if (Effects)
            Effects->AddNormalAttackEffect(Class, Hit, Dir, Scale);
        return;
    }
    if (Impact == EHitImpact::None || !EffectNumber)
        return;
    const FString Name = EffectName(EffectNumber, 'b');
    const FString FootName = EffectName(EffectNumber, 'z');
    if (Effects)
        switch (Impact)
        {
        case EHitImpact::Twice:
            Effects->AddEffect(*Name, Hit, Dir, Scale, false);
            Effects->AddEffect(*FootName, Foot, Dir, Scale, false);
            break;
        case EHitImpact::Once:
        {
            AEmitter* Emitter = Effects->AddEffect(*Name, Hit, Dir, Scale, false);
            // The foot effect is only a fallback for a hit effect that did not spawn.
            if (!Emitter)
                Emitter = Effects->AddEffect(*FootName, Foot, Dir, Scale, false);
            if (Emitter)
            {
                Emitter->bHardAttach = 1;
                Emitter->SetBase(&Pawn);
            }
            break;
        }
        default: // at the victim's own turn
            Effects->AddEffect(*Name, Hit, Pawn.Rotation, Scale, false);
            break;
        }
    // Reached without Effects too. For number 7 the name "L007b" loses its letter and the sound is
    // "L007".
    ZkPlayEffectSound(&Pawn, Name);
}
