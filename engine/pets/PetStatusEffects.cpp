// The pet's body effects (emitters kept on the pawn, or spawned again every
// period) and its colour pulses (each status colour swells and fades in two
// seconds, one after the other).
#include "pets/FTzPet.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "pets/PetFightShared.h"
#include "roles/base/BodyEffects.h"
#include "roles/pawns/AZkPetPawn.h"

namespace
{
// From this type on a body effect is spawned again every period.
const INT FirstTimedType = 9;
} // namespace

void FTzPet::AddBodyEffect(UBOOL bReplace, FName Effect, _BodyEffectType Type, FLOAT Period)
{
    guard(FTzPet::AddBodyEffect);
    if (bReplace)
        RemoveBodyEffect(Effect);
    if (Type >= FirstTimedType)
    {
        BodyEffects.AddItem(new BodyEffectData{Effect, Period, 0.f, Type});
        return;
    }
    CI_ZkEffectMgr* Effects = PetFight::Effects();
    AEmitter* Emitter = Effects && Pawn ? Effects->SpawnEmitter(*Effect, ScaleFactor) : nullptr;
    if (!Emitter)
        return;
    ZkKeepBodyEmitter(*Emitter, Effect);
    ZkBaseBodyEmitter(*Emitter, *Pawn, ZkBodyRise(*Pawn, Type));
    BodyEffectEmitters.AddItem(Emitter);
    Pawn->ClearRenderData();
    unguard;
}

void FTzPet::RemoveBodyEffect(FName Effect)
{
    guard(FTzPet::RemoveBodyEffect);
    ZkRemoveBodyEffect(BodyEffectEmitters, BodyEffects, Effect);
    unguard;
}

void FTzPet::ClearBodyEffect()
{
    guard(FTzPet::ClearBodyEffect);
    ZkClearBodyEffects(BodyEffectEmitters, BodyEffects, ColorEffects);
    unguard;
}

void FTzPet::AddColorEffect(UBOOL bReplace, WORD StatusID, BYTE Color)
{
    guard(FTzPet::AddColorEffect);
    if (bReplace)
        RemoveColorEffect(StatusID);
    ColorEffects.AddItem(new ColorEffectData{StatusID, Color >= 1 && Color <= 6 ? Color : BYTE(1)});
    unguard;
}

void FTzPet::RemoveColorEffect(WORD StatusID)
{
    guard(FTzPet::RemoveColorEffect);
    ZkRemoveColorEffect(ColorEffects, {ColorEffectIndex, ColorEffectTime}, StatusID);
    unguard;
}

void FTzPet::TickBodyEffects(FLOAT DeltaTime)
{
    ZkTickRepeatedBodyEffects(BodyEffects, DeltaTime, PetFight::Effects(), Pawn, ScaleFactor);
}

void FTzPet::TickColorEffects(FLOAT DeltaTime)
{
    BYTE R, G, B;
    if (ZkTickColorPulse(ColorEffects, {ColorEffectIndex, ColorEffectTime}, DeltaTime, R, G, B))
        SetTexColorMod(R, G, B);
    else if (bTexColorMod)
        SetTexColorMod(FZkBaseRole::NEUTRAL_COLOR, FZkBaseRole::NEUTRAL_COLOR, FZkBaseRole::NEUTRAL_COLOR);
}
