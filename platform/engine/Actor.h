// The base of everything placed in a level: placement, relations, display,
// collision, lifetime, animation through its mesh instance, and the script
// events the engine raises on it (only those its class handles).
#pragma once

#include "EngineTypes.h"

class ULevel;
class ALevelInfo;
class APawn;
class AController;
class APlayerController;
class AProjectile;
class AMover;
class UMesh;
class UMeshInstance;
class UStaticMesh;
class UMaterial;
class USound;
class FLevelSceneNode;
class FRenderInterface;

// --- The game's types of its actor fields.
#if __has_include("widen/ActorTypes.h")
#include "widen/ActorTypes.h"
#endif
// ---

class ENGINE_API AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject, Engine)
public:
    // Where the actor lives.
    ULevel* XLevel = nullptr;
    ALevelInfo* Level = nullptr;
    FName Tag;

    // Placement and movement.
    FVector Location;
    FRotator Rotation;
    FVector Velocity;
    FVector Acceleration;
    FRotator RotationRate;
    FRotator DesiredRotation;
    UBOOL bRotateToDesired = 0;
    BYTE Physics = PHYS_None;

    // Relations. An attached actor follows its base at RelativeLocation (on
    // the base's bone AttachmentBone when it has one).
    AActor* Owner = nullptr;
    AActor* Base = nullptr;
    APawn* Instigator = nullptr;
    TArray<AActor*> Attached;
    FName AttachmentBone;
    FVector RelativeLocation;
    FRotator RelativeRotation;

    // Display.
    BYTE DrawType = DT_Sprite;
    BYTE Style = STY_Normal;
    UBOOL bHidden = 0;
    // Beyond this distance from the viewer the actor is not drawn (0: always
    // drawn).
    FLOAT CullDistance = 0.f;
    FLOAT DrawScale = 1.f;
    FVector DrawScale3D{1.f, 1.f, 1.f};
    FVector PrePivot;
    UMesh* Mesh = nullptr;
    UMeshInstance* MeshInstance = nullptr;
    UStaticMesh* StaticMesh = nullptr;
    UMaterial* Texture = nullptr;
    TArray<UMaterial*> Skins;
    BYTE AmbientGlow = 0;
    // Selected in the editor.
    UBOOL bSelected = 0;
    // Raised whenever the renderer must rebuild the actor's render data.
    DWORD RenderRevision = 0;
    // --- The level render: the zone the actor lies in (0: none) and the
    // level time of the frame that last drew it.
    BYTE ZoneNumber = 0;
    FLOAT LastRenderTime = 0.f;
    // ---
    // Lighting: a static-mesh actor's instance (its vertex colours) and the
    // ambient colour the actor's render data holds.
    class UStaticMeshInstance* StaticMeshInstance = nullptr;
    FColor RenderAmbientColor;

    // Collision: a vertical cylinder around Location.
    FLOAT CollisionRadius = 22.f;
    FLOAT CollisionHeight = 22.f;
    UBOOL bCollideActors = 0;
    UBOOL bBlockActors = 0;
    UBOOL bBlockPlayers = 0;
    UBOOL bCollideWorld = 0;
    // The colliding actors this one overlaps, kept by the level as actors
    // move ("Touch" and "UnTouch" are raised on both when it changes).
    TArray<AActor*> Touching;
    // Water surfaces make their effects on this actor.
    UBOOL bWaterEffects = 0;
    // The sound the actor gives off while it is set (the audio plays it
    // looping at the actor).
    USound* AmbientSound = nullptr;

    // Lifetime and timer.
    FLOAT LifeSpan = 0.f;
    FLOAT TimerRate = 0.f;
    FLOAT TimerCounter = 0.f;
    UBOOL bTimerLoop = 0;
    UBOOL bStatic = 0;
    UBOOL bNoDelete = 0;
    UBOOL bDeleteMe = 0;
    UBOOL bBegunPlay = 0;

    // UObject.
    void Destroy() override;
    void Serialize(FArchive& Ar) override;

    // Type queries, in the engine's slot order.
    virtual INT IsAPawn() { return 0; }
    virtual INT IsAPlayerController() { return 0; }
    virtual INT IsAVolume() { return 0; }
    virtual INT IsAPickUp() { return 0; }
    // --- The game's type queries (its widening of the actor's interface).
#if __has_include("widen/ActorQueries.h")
#include "widen/ActorQueries.h"
#endif
    // ---
    virtual void PostRender(FLevelSceneNode* /*SceneNode*/, FRenderInterface* /*RI*/) {}
    virtual APlayerController* GetAPlayerController()
    {
        return nullptr;
    }
    virtual APawn* GetAPawn()
    {
        return nullptr;
    }
    virtual AProjectile* GetAProjectile()
    {
        return nullptr;
    }
    virtual AMover* GetAMover()
    {
        return nullptr;
    }
    virtual APlayerController* GetTopPlayerController();

    // Behaviour the subclasses change.
    // One frame: timer, life span, physics, animation, then the script event
    // "Tick".
    virtual void Tick(FLOAT DeltaSeconds);
    // Whether a line check with these flags may hit this actor.
    virtual INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags);
    // The end of a sequence that does not loop: the script event "AnimEnd".
    virtual void NotifyAnimEnd(INT Channel);
    virtual void PostBeginPlay() {}

    // Placement.
    UBOOL SetLocation(const FVector& NewLocation);
    void SetRotation(const FRotator& NewRotation);
    // The actor's axes and origin.
    FCoords ToWorldCoords() const;
    // The location of the mesh's first bone (the root), or Location.
    FVector GetRootLocation();
    // From the actor's space (pre-pivoted, scaled, rotated, moved) to the
    // world, and back (a zero scale is taken as 1).
    FMatrix LocalToWorld() const;
    FMatrix WorldToLocal() const;
    // The world box the actor touches others with: its cylinder's.
    virtual FBox GetCollisionBoundingBox() const;

    // Relations.
    void SetOwner(AActor* NewOwner);
    void SetBase(AActor* NewBase);
    // The movement mode (EPhysics); none and a change of mode stop the
    // actor's velocity and acceleration. NewFloor and the floor normal are
    // where a walking actor stands.
    void setPhysics(BYTE NewPhysics, AActor* NewFloor = nullptr, FVector NewFloorV = FVector(0, 0, 1));
    // Places an attached actor at this offset from its base (or its bone).
    void SetRelativeLocation(const FVector& NewRelativeLocation);
    UBOOL AttachToBone(AActor* Attachment, FName BoneName);
    UBOOL DetachFromBone(AActor* Attachment);
    FCoords GetBoneCoords(FName BoneName);
    // Moves the attached actors along with this one.
    void UpdateAttachments();

    // Display and collision.
    void SetDrawScale(FLOAT NewScale);
    void SetDrawScale3D(const FVector& NewScale3D);
    void SetDrawType(EDrawType NewDrawType);
    void SetMesh(UMesh* NewMesh);
    void SetCollision(UBOOL NewCollideActors, UBOOL NewBlockActors, UBOOL NewBlockPlayers);
    void SetCollisionSize(FLOAT NewRadius, FLOAT NewHeight);
    void ClearRenderData()
    {
        RenderRevision++;
    }

    // Animation through the mesh instance; PlayAnim says whether the
    // sequence started.
    UMeshInstance* GetMeshInstance();
    UBOOL PlayAnim(FName Sequence, FLOAT Rate = 1.f, FLOAT TweenTime = 0.f, INT Channel = 0);
    UBOOL LoopAnim(FName Sequence, FLOAT Rate = 1.f, FLOAT TweenTime = 0.f, INT Channel = 0);
    UBOOL IsAnimating(INT Channel = 0);
    void StopAnimating();

    // Timer: the script event "Timer" every Rate seconds (once unless looping).
    void SetTimer(FLOAT Rate, UBOOL bLoop);

    // Script events: raised only when the class handles them; true when it
    // did.
    UBOOL CallEvent(FName Event, void* Parms = nullptr);
    UBOOL IsProbing(FName Event) const
    {
        return HasEvent(Event);
    }

    // The game's parts (ENGINE_GAME_HOOK defaults: nothing): at the end of
    // Serialize (reading an actor), and in Destroy before the base class's.
    void GameSerialize(FArchive& Ar);
    void GameDestroy();

    // --- The game's fields and appended virtuals.
#if __has_include("widen/ActorFields.h")
#include "widen/ActorFields.h"
#endif
    // ---
    // --- click ---
    // The mouse pick (the game's): a line check along the ray under the
    // first viewport's mouse, from its controller's camera.
    void HitActor(FCheckResult& Result, DWORD TraceFlags);
    AActor* GetHitActor()
    {
        return this;
    }
};

// The axes of a rotation, and the rotation of a frame's axes (its roll
// read from the Y and Z axes).
ENGINE_API FCoords GMath_RotationCoords(const FRotator& Rotation);
ENGINE_API FRotator GMath_CoordsRotation(const FCoords& Coords);
