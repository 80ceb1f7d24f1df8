// Particle effects: an emitter actor and its particle emitters. Each emitter
// spawns up to MaxParticles live particles, ParticlesPerSecond of them a
// second (all at once when 0), each living the upper end of LifetimeRange
// seconds (the stand-in draws no random lives); one that does not respawn
// spawns MaxParticles in all and is dead once they are. An emitter with a
// relative warm-up time runs that share of a life at WarmupTicksPerSecond
// before its first frame. An emitter actor with AutoDestroy goes when all
// its emitters are dead.
#pragma once

#include "Actor.h"

class AEmitter;
class FLevelSceneNode;
class FRenderInterface;
class USkeletalMesh;
struct FSkeletalLODModel;

// One particle. An emitter keeps its live particles; the first is the head
// that the ribbons follow.
struct FParticle
{
    enum
    {
        PTF_Active = 0x1,
    };
    FVector Location;
    FVector Velocity;
    FPlane Color{1.f, 1.f, 1.f, 1.f}; // 0..1 a channel
    FVector Size{1.f, 1.f, 1.f};
    FLOAT Time = 0.f;        // age in seconds
    FLOAT MaxLifetime = 1.f; // seconds
    FLOAT Spin = 0.f;        // start spin, rotation units
    FLOAT SpinRate = 0.f;    // rotation units a second
    DWORD Flags = 0;
};

template <class T> class TList;
class FDynamicActor;
class FDynamicLight;

// How an emitter's particles move with its actor.
enum EParticleCoordinateSystem
{
    PTCS_Independent = 0,
    PTCS_Relative = 1,
    PTCS_Absolute = 2,
};

class ENGINE_API UParticleEmitter : public UObject
{
    DECLARE_CLASS(UParticleEmitter, UObject, Engine)
public:
    AEmitter* Owner = nullptr;
    INT MaxParticles = 10;
    FLOAT ParticlesPerSecond = 0.f;
    struct FLifetimeRange
    {
        FLOAT Min = 1.f, Max = 1.f;
    } LifetimeRange;
    FLOAT WarmupTicksPerSecond = 0.f;
    FLOAT RelativeWarmupTime = 0.f;
    // The picture of each particle.
    class UMaterial* Texture = nullptr;
    UBOOL RespawnDeadParticles = 1;
    UBOOL Disabled = 0;
    UBOOL AllParticlesDead = 0;
    FLOAT Opacity = 1.f;
    FVector StartLocationOffset;
    FVector StartSize{1.f, 1.f, 1.f};
    // The particles alive, in spawn order.
    TArray<FParticle> Particles;
    // Live particles and the particles spawned since the last reset.
    INT ActiveParticles = 0;
    INT SpawnedParticles = 0;
    // The emitter's script bools, packed in words as the engine stores them.
    enum
    {
        EB0_SpinParticles = 1u << 26,      // the particles turn by their spin
        EB0_SizeScalesGlobally = 1u << 28, // the head's size scales what the emitter draws
    };
    DWORD BoolWord0 = 0;
    DWORD BoolWord1 = 0;
    BYTE CoordinateSystem = PTCS_Independent;
    // Turns what the emitter aims (0: none).
    FRotator RotationOffset;
    // Set by AEmitter::Kill.
    UBOOL bKilled = 0;
    FBox BoundingBox;
    // How the particles are blended (0 the engine's default; 1 alpha only).
    BYTE DrawStyle = 0;
    // Engine flags of the emitter. EF_KeepEmitting: it spawns on whatever
    // its respawn setting says (an effect that must last until it is taken
    // away).
    enum
    {
        EF_KeepEmitting = 0x200,
        EF_Skip = 0x1000, // passed over by whoever walks the emitters
    };
    DWORD EmitterFlags = 0;
    // The factor that Scale has applied to the sizes and offsets in all.
    FLOAT AccumulatedScale = 1.f;

    void Serialize(FArchive& Ar) override;
    // After loading and after an edit.
    virtual void PostLoad() {}
    virtual void PostEditChange() {}
    // Called on the first update (and after a reset) with MaxParticles.
    virtual void Initialize(INT /*Count*/) {}
    // Lets go of the particles (a reset).
    virtual void CleanUp();
    // Fills the new particle Index (the stand-in's spawn: at the actor plus
    // the start offset, the upper end of the lifetime range).
    virtual void SpawnParticle(INT ParticleIndex, FLOAT SpawnTime, INT Flags, INT SpawnFlags,
                               const FVector& LocalLocationOffset);
    // Ages, kills and spawns; returns the live particle count.
    virtual INT UpdateParticles(FLOAT DeltaTime);
    // Draws the particles; returns what it drew (the plain stand-in draws
    // nothing).
    virtual INT RenderParticles(FDynamicActor* DynActor, FLevelSceneNode* SceneNode,
                                TList<FDynamicLight*>* Lights, FRenderInterface* RI);
    // Starts again from no particles.
    virtual void Reset();
    // Multiplies sizes, speeds and offsets by Factor, and the accumulated
    // factor with them.
    virtual void Scale(FLOAT Factor);
    // No more particles; the live ones run out.
    void StopSpawning()
    {
        RespawnDeadParticles = 0;
        SpawnedParticles = Max(SpawnedParticles, MaxParticles);
    }

private:
    void Advance(FLOAT DeltaTime);
    FLOAT SpawnCredit = 0.f;
    UBOOL bWarmedUp = 0;
};

// A beam from the emitter to an end point: the actor tagged BeamTargetTag
// (none: straight ahead).
class ENGINE_API UBeamEmitter : public UParticleEmitter
{
    DECLARE_CLASS(UBeamEmitter, UParticleEmitter, Engine)
public:
    FName BeamTargetTag;
    // The tagged actor of the owner's level, or null.
    AActor* FindBeamTarget() const;
};

class ENGINE_API USpriteEmitter : public UParticleEmitter
{
    DECLARE_CLASS(USpriteEmitter, UParticleEmitter, Engine)
public:
    // How the sprites face: PTDU_Normal lays them on the plane of
    // ProjectionNormal.
    enum
    {
        PTDU_None = 0,
        PTDU_Normal = 4,
    };
    BYTE UseDirectionAs = PTDU_None;
    FVector ProjectionNormal{0.f, 0.f, 1.f};
};

class ENGINE_API UMeshEmitter : public UParticleEmitter
{
    DECLARE_CLASS(UMeshEmitter, UParticleEmitter, Engine)
public:
    class UStaticMesh* StaticMesh = nullptr;
};

class ENGINE_API AEmitter : public AActor
{
    DECLARE_CLASS(AEmitter, AActor, Engine)
public:
    TArray<UParticleEmitter*> Emitters;
    UBOOL AutoDestroy = 0;
    UBOOL AutoReset = 0;
    // What the emitters draw their particles with (made by the first that
    // draws).
    class UParticleMaterial* ParticleMaterial = nullptr;

    AEmitter() { DrawType = DT_Particle; }
    void Serialize(FArchive& Ar) override;
    void Tick(FLOAT DeltaSeconds) override;
    // Adds a particle emitter of InClass (USpriteEmitter when null).
    UParticleEmitter* AddEmitter(UClass* InClass = nullptr);
    // Stops every emitter and lets the actor go once they are dead.
    void Kill();
    void Reset();
    UBOOL AllEmittersDead() const;
    // Draws the particle emitters; an actor without any draws nothing.
    void Render(FLevelSceneNode* SceneNode, FRenderInterface* RI);
    // Spawns the particles over a model of a skeletal mesh (ModelIndex: its level
    // of detail); null or a missing model unbinds.
    void BindToMeshModel(USkeletalMesh* InMesh, INT ModelIndex);
    const FSkeletalLODModel* BoundModel = nullptr;
    // The game's parts (ENGINE_GAME_HOOK defaults: nothing, and draw): at the
    // end of every tick, and before the drawing, which it may skip.
    void GameTick(FLOAT DeltaSeconds);
    UBOOL GameRender(FLevelSceneNode* SceneNode, FRenderInterface* RI);
    // --- The game's fields and members.
#if __has_include("widen/EmitterFields.h")
#include "widen/EmitterFields.h"
#endif
    // ---
};
