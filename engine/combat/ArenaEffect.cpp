#include "combat/ArenaEffect.h"

#include "Emitter.h"
#include "Level.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleWorld.h"

ArenaEffect::FCell ArenaEffect::RememberedCells[ArenaEffect::SLOTS]{};

namespace
{
// The marker's value is capped here, and a full share shortens its life by
// this many seconds of the ten it waits.
constexpr WORD CurrentCap = 1200;
constexpr FLOAT ShrinkSeconds = 5.f;
constexpr FLOAT MarkerWait = 10.f;
} // namespace

void ArenaEffect::Reset()
{
    for (FLOAT& Timer : Timers)
        Timer = 0.f;
}

void ArenaEffect::Tick(FLOAT DeltaSeconds)
{
    for (FLOAT& Timer : Timers)
        if (Timer > 0.f)
            Timer -= DeltaSeconds;
}

void ArenaEffect::HandleArenaEffect(WORD X, WORD Y, WORD Current, WORD Maximum)
{
    guard(ArenaEffect::HandleArenaEffect);
    Current = Min(Current, CurrentCap);
    if (Maximum == 0)
        return;
    const FLOAT Ratio = static_cast<FLOAT>(Current) / static_cast<FLOAT>(Maximum);
    INT Free = INDEX_NONE;
    for (INT Slot = 0; Slot < SLOTS; Slot++)
    {
        const FCell& Cell = RememberedCells[Slot];
        if (Cell.X == X && Cell.Y == Y)
        {
            if (Timers[Slot] <= 0.f)
                SpawnMarker(Slot, X, Y, Ratio);
            return;
        }
        if (Cell.X == 0.f && Cell.Y == 0.f)
            Free = Slot;
    }
    if (Free == INDEX_NONE)
        return;
    RememberedCells[Free] = FCell{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
    if (Timers[Free] <= 0.f)
        SpawnMarker(Free, X, Y, Ratio);
    unguard;
}

void ArenaEffect::SpawnMarker(INT Slot, WORD X, WORD Y, FLOAT Ratio)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    AEmitter* Emitter = Effects ? Effects->SpawnEmitter(TEXT("L8588z"), 1.f) : nullptr;
    if (!Emitter)
        return;
    const FLOAT Shrink = Ratio * ShrinkSeconds;
    Timers[Slot] = MarkerWait - Shrink;
    const FVector Where = ZkRoles::WorldPos(X, Y, nullptr, 0) - FVector(0, 0, 100);
    if (Emitter->XLevel)
        Emitter->XLevel->FarMoveActor(Emitter, Where, 0, 1);
    else
        Emitter->Location = Where;
    for (UParticleEmitter* Particles : Emitter->Emitters)
    {
        if (!Particles || (Particles->EmitterFlags & UParticleEmitter::EF_Skip))
            continue;
        Particles->WarmupTicksPerSecond = 1.f;
        Particles->RelativeWarmupTime = Ratio;
        UParticleEmitter::FLifetimeRange& Life = Particles->LifetimeRange;
        if (Life.Max < Shrink)
            Life.Min = Life.Max = 0.f;
        else
        {
            Life.Min -= Shrink;
            Life.Max -= Shrink;
        }
    }
}
