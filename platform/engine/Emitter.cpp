/*
 * Runs particle effects from the actor's tick: AEmitter::Tick updates each particle emitter, whose
 * Advance ages, removes and spawns particles and then sets AllParticlesDead. The actor reads those
 * flags in the same tick to destroy or reset itself. Drawing is a separate pass that changes no
 * particle here. Catalogue lines reach the same objects through an importer registered at
 * start-up.
 */
#include "Emitter.h"
#include "Content.h"
#include "Level.h"
#include "Material.h"
#include "Mesh.h"
#include "SceneNode.h"

IMPLEMENT_CLASS(UParticleEmitter)
IMPLEMENT_CLASS(UBeamEmitter)
IMPLEMENT_CLASS(USpriteEmitter)
IMPLEMENT_CLASS(UMeshEmitter)
IMPLEMENT_CLASS(AEmitter)

void UParticleEmitter::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Owner);
    SerializeRef(Ar, Texture);
}

INT UParticleEmitter::UpdateParticles(FLOAT DeltaTime)
{
    if (!bWarmedUp)
    {
        bWarmedUp = 1;
        Initialize(MaxParticles);
        // The warm-up: that share of a particle's life, in its own ticks.
        if (WarmupTicksPerSecond > 0.f && RelativeWarmupTime > 0.f)
        {
            // With 10 ticks a second, a relative time of 0.5 and a life of 4 seconds, this runs 20
            // steps of 0.1 seconds. The cap of 10000 bounds the time spent in the first update.
            const FLOAT Step = 1.f / WarmupTicksPerSecond;
            const INT Ticks =
                Min(appFloor(RelativeWarmupTime * LifetimeRange.Max * WarmupTicksPerSecond), 10000);
            for (INT i = 0; i < Ticks; i++)
                Advance(Step);
        }
    }
    Advance(DeltaTime);
    return ActiveParticles;
}

void UParticleEmitter::Advance(FLOAT DeltaTime)
{
    // Walks backwards so that removing a particle doesn't make the loop skip the one after it.
    for (INT i = Particles.Num() - 1; i >= 0; i--)
        if ((Particles(i).Time += DeltaTime) >= Particles(i).MaxLifetime)
            Particles.Remove(i);

    INT Budget = MaxParticles - Particles.Num();
    const UBOOL bRespawns = RespawnDeadParticles || (EmitterFlags & EF_KeepEmitting);
    // Without respawning, the total ever spawned counts too: with a maximum of 10, 4 alive and 8
    // spawned, the budget is 2, not 6. StopSpawning uses this by raising SpawnedParticles to the
    // maximum.
    if (!bRespawns)
        Budget = Min(Budget, MaxParticles - SpawnedParticles);
    // Credit is dropped while nothing may spawn, so a full or disabled emitter doesn't save up a
    // burst for later.
    if (Disabled || Budget <= 0)
        SpawnCredit = 0.f;
    else
    {
        INT Spawn = Budget;
        if (ParticlesPerSecond > 0.f)
        {
            SpawnCredit += ParticlesPerSecond * DeltaTime;
            // Whole particles spawn and the fraction carries over: 25 a second at 0.1 second ticks
            // spawns 2, keeps 0.5, then spawns 3.
            Spawn = Min(Budget, static_cast<INT>(SpawnCredit));
            SpawnCredit -= Spawn;
        }
        for (INT i = 0; i < Spawn; i++)
        {
            const INT NewIndex = Particles.AddZeroed();
            SpawnParticle(NewIndex, 0.f, 0, 0, FVector());
        }
        SpawnedParticles += Spawn;
    }
    ActiveParticles = Particles.Num();
    UBOOL WillSpawn = !Disabled && (bRespawns || SpawnedParticles < MaxParticles);
    AllParticlesDead = ActiveParticles == 0 && !WillSpawn;
}

void UParticleEmitter::SpawnParticle(INT ParticleIndex, FLOAT, INT, INT, const FVector& LocalLocationOffset)
{
    FParticle& P = Particles(ParticleIndex);
    // The slot arrives zeroed; this restores the defaults that aren't zero, such as the white
    // colour.
    P = FParticle();
    P.Location = (Owner ? Owner->Location : FVector()) + StartLocationOffset + LocalLocationOffset;
    P.Size = StartSize;
    P.MaxLifetime = LifetimeRange.Max;
    P.Flags = FParticle::PTF_Active;
}

INT UParticleEmitter::RenderParticles(FDynamicActor*, FLevelSceneNode*, TList<FDynamicLight*>*,
                                      FRenderInterface*)
{
    return 0;
}

void UParticleEmitter::Scale(FLOAT Factor)
{
    // Particles already alive keep their size; later spawns use the new one. Factors multiply up,
    // so 2 and then 3 leave AccumulatedScale at 6.
    StartSize *= Factor;
    StartLocationOffset *= Factor;
    AccumulatedScale *= Factor;
}

void UParticleEmitter::CleanUp()
{
    Particles.Empty();
    ActiveParticles = 0;
}

void UParticleEmitter::Reset()
{
    CleanUp();
    SpawnedParticles = 0;
    SpawnCredit = 0.f;
    // Cleared at once, or the actor would still count this emitter as dead before its next update.
    AllParticlesDead = 0;
    bWarmedUp = 0;
}

void AEmitter::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRefs(Ar, Emitters);
    SerializeRef(Ar, ParticleMaterial);
}

void AEmitter::Tick(FLOAT DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (bDeleteMe)
        return;
    for (UParticleEmitter* E : Emitters)
        if (E)
            E->UpdateParticles(DeltaSeconds);
    // Also true for an actor with no emitters, so with AutoDestroy it goes on its first tick.
    // AutoDestroy wins over AutoReset when both are set and there is a level.
    if (AllEmittersDead())
    {
        if (AutoDestroy && XLevel)
        {
            XLevel->DestroyActor(this);
            return;
        }
        if (AutoReset)
            Reset();
    }
    GameTick(DeltaSeconds);
}

void AEmitter::Render(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    // The game's hook runs before RI is tested, so it is called even when there is nothing to draw
    // with.
    if (!Emitters.Num() || !GameRender(SceneNode, RI))
        return;
    if (!RI)
        return;
    RI->EmittersDrawn++;
    FDynamicActor DynActor(this);
    for (UParticleEmitter* E : Emitters)
        if (E)
            E->RenderParticles(&DynActor, SceneNode, nullptr, RI);
}

void AEmitter::BindToMeshModel(USkeletalMesh* InMesh, INT ModelIndex)
{
    // Points into the mesh's own LODModels array, so it is valid only as long as that array stays
    // in place.
    BoundModel = InMesh && ModelIndex >= 0 && ModelIndex < InMesh->LODModels.Num()
                     ? &InMesh->LODModels(ModelIndex)
                     : nullptr;
}

UParticleEmitter* AEmitter::AddEmitter(UClass* InClass)
{
    // The cast is unchecked: InClass must be UParticleEmitter or a subclass.
    UParticleEmitter* E = static_cast<UParticleEmitter*>(
        StaticConstructObject(InClass ? InClass : USpriteEmitter::StaticClass(), this));
    E->Owner = this;
    Emitters.AddItem(E);
    return E;
}

void AEmitter::Kill()
{
    for (UParticleEmitter* E : Emitters)
        if (E)
        {
            E->StopSpawning();
            E->bKilled = 1;
        }
    AutoDestroy = 1;
    // A reset would zero SpawnedParticles and let the emitters spawn again.
    AutoReset = 0;
}

void AEmitter::Reset()
{
    for (UParticleEmitter* E : Emitters)
        if (E)
            E->Reset();
}

UBOOL AEmitter::AllEmittersDead() const
{
    for (UParticleEmitter* E : Emitters)
        if (E && !E->AllParticlesDead)
            return 0;
    return 1;
}

namespace
{
// Emitters=N, and per emitter (comma lists) MaxParticles, ParticlesPerSecond,
// Lifetime, Respawn; AutoDestroy.
void ImportEmitter(UObject* Object, const FContentEntry& Entry)
{
    AEmitter* Emitter = static_cast<AEmitter*>(Object);
    Emitter->AutoDestroy = Entry.GetInt(TEXT("AutoDestroy"), Emitter->AutoDestroy);
    TArray<FString> Max = Entry.GetList(TEXT("MaxParticles"));
    TArray<FString> Rate = Entry.GetList(TEXT("ParticlesPerSecond"));
    TArray<FString> Life = Entry.GetList(TEXT("Lifetime"));
    TArray<FString> Respawn = Entry.GetList(TEXT("Respawn"));
    // A list shorter than the count leaves the remaining emitters at their defaults: three
    // emitters with "20,5" get 20, 5 and 10 particles.
    for (INT i = 0, n = Entry.GetInt(TEXT("Emitters"), 0); i < n; i++)
    {
        UParticleEmitter* E = Emitter->AddEmitter();
        if (Max.IsValidIndex(i))
            E->MaxParticles = appAtoi(*Max(i));
        if (Rate.IsValidIndex(i))
            E->ParticlesPerSecond = appAtof(*Rate(i));
        if (Life.IsValidIndex(i))
            E->LifetimeRange.Min = E->LifetimeRange.Max = appAtof(*Life(i));
        if (Respawn.IsValidIndex(i))
            E->RespawnDeadParticles = appAtoi(*Respawn(i));
    }
}

const bool Registered = (FContentCatalogue::RegisterImporter(AEmitter::StaticClass(), &ImportEmitter), true);
} // namespace

AActor* UBeamEmitter::FindBeamTarget() const
{
    // An unset tag must not match, or the first untagged actor would become the target. Among
    // several matches, the first in the level's actor list wins.
    if (BeamTargetTag == NAME_None || !Owner || !Owner->XLevel)
        return nullptr;
    for (AActor* Actor : Owner->XLevel->Actors)
        if (Actor && !Actor->bDeleteMe && Actor->Tag == BeamTargetTag)
            return Actor;
    return nullptr;
}
